// Looks among the children of publishers for the parameter that a technological name designates.
#pragma once

#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIParmPublisher.h>
#include <platform/knowledge/ZEFVisitorAdapter.h>

class ZEFNamedParmVisitor final : public ZEFVisitorAdapter {
    ZEF_DECLARE_CLASS(ZEFNamedParmVisitor)

public:
    // Names are relative to the context.
    ZEFNamedParmVisitor(const ZEFUnicodeString& name, ZEFIParmPublisher_var context);

    // Fails, which ends the walk, once the parameter is found.
    HRESULT Visit(ZEFBaseUnknown* object) override;

    // A name without a path is not looked for in other files.
    HRESULT VisitPublisherForRecursion(const ZEFIParmPublisher_var& publisher) override;

    const ZEFIDruParm_var& Found() const { return _found; }

private:
    bool Designates(const ZEFIDruParm_var& parameter) const;
    bool Matches(const ZEFUnicodeString& candidate) const;

    ZEFIDruParm_var _found;
    ZEFUnicodeString _name;
    ZEFUnicodeString _unquotedName;
    ZEFIParmPublisher_var _context;
};
