// The base of the container members that write themselves into the document file, such as proxies.
// One is saved as the name of its class and its content. At a load it is made by that name
// (ZEFCreateClassInstance), put into its container, and given its content.
#pragma once

#include <platform/documents/ZEFKezLink.h>
#include <platform/documents/ZEFKezMember.h>

#include <cstdint>
#include <span>

class PLATFORM_EXPORT ZEFKezStreamedMember : public ZEFKezMember {
    ZEF_DECLARE_CLASS(ZEFKezStreamedMember)

public:
    // Called before anything of the document is written, so it may still change the document.
    virtual void PrepareToBeSaved() {}

    // A failure fails the save.
    virtual HRESULT WriteContent(ZEFOctets& content) = 0;

    // The bytes come from a file and may be anything. A failure refuses the document.
    virtual HRESULT ReadContent(std::span<const std::uint8_t> content) = 0;

    // The object that this member stands for, if any, among whose pointing objects it then counts.
    // Saving the link is left to WriteContent.
    const ZEFKezLink& GetTargetLink() const { return _target; }

protected:
    void SetTargetLink(ZEFKezLink target);

private:
    void OnPresence(bool present) final;

    ZEFKezLink _target;
};
