/*
 * Builds a sample document with a published parameter and a block attribute for each kind, and
 * turns documents into byte strings and back. SourceContent fills the document,
 * RepeatableContentOf saves it and blanks its random bytes, and WriteSealed puts a checksum behind
 * them so that OpenSource can open the file. OpenContent takes the same last step for content that
 * a caller has altered. ContentOf and OpenContent both use the scratch name "opened", so neither
 * can count on what the other left there.
 */
#include "fuzz/Samples.h"

#include "fuzz/Fuzzer.h"
#include "platform/documents/private/Bytes.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <platform/documents/ZEFKezMember.h>
#include <platform/features/StartUps.h>
#include <platform/features/ZEFIProxyFactory.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/knowledge/ZEFIDruType.h>

namespace fuzz {
namespace {

// The checksum is taken before it is appended, so it covers the content alone. ContentOf cuts the
// same four bytes off again.
std::string WriteSealed(std::string_view name, std::string_view content) {
    zef::ByteWriter file;
    file.Raw(zef::AsBytes(content));
    file.Unsigned(zef::Crc32(file.Bytes()));
    return Scratch().Write(name, zef::AsChars(file.Bytes()));
}

std::string SourceContent() {
    const auto source = ZEFParameterDocument::New();
    std::vector<ZEFAttributeDeclaration> attributes;
    // The type name also names the parameter and the attribute: LENGTH gives a parameter LENGTH of
    // 25mm and a Double attribute LENGTH on the block. TypeIn runs once for each kind, which
    // defines "Shade" before the block's attributes refer to it.
    for (const auto& [type, attribute, text] : kKinds) {
        source.Publish(source.Factory()->CreateFromText(TypeIn(source, type), type, text));
        attributes.push_back({.name = type, .kind = attribute, .typeName = type});
    }
    source.Root()->Append(NewFeature(ContainerOf(source), "Block", "Block.1", attributes));
    return RepeatableContentOf(source, 's');
}

}  // namespace

ZEFIContainer_var ContainerOf(const ZEFParameterDocument& document) {
    return document.Document()->GetRootContainer();
}

ZEFIDruType_var TypeIn(const ZEFParameterDocument& document, const ZEFUnicodeString& name) {
    if (name != "Shade") return ZEFParmDictionary::FindType(name);
    const ZEFISpecAttrAccess_var shade = ZEFSpecCreateStartUp(
        ContainerOf(document), {name, ZEFFelInternalLocateStartupForLiteral("Enumere", true)});
    // The sample text for "Shade" in kKinds, "dark", has to be one of these values.
    shade->SetStrings(shade->GetAttrKey("values"), {"light", "dark"});
    return shade;
}

ZEFISpecObject_var NewFeature(const ZEFIContainer_var& container, const ZEFUnicodeString& type,
                              const ZEFUnicodeString& name,
                              const std::vector<ZEFAttributeDeclaration>& attributes) {
    const ZEFISpecObject_var startUp = ZEFSpecCreateStartUp(container, {type});
    startUp->AddAttribute("Components", TCKind::List, TCKind::Component);
    for (const ZEFAttributeDeclaration& attribute : attributes) startUp->AddAttribute(attribute);
    return startUp->Instanciate(name, container);
}

ZEFIDruParm_var AttributeOf(const ZEFBaseUnknown_var& feature, const ZEFUnicodeString& name) {
    const ZEFISpecAttrAccess_var access = feature;
    return access->GetView(access->GetAttrKey(name), ZEFIDruParm::ClassId());
}

ZEFIDruParm_var NewProxy(const ZEFIDruParm_var& target, const ZEFParameterDocument& document) {
    ZEFIProxyObject* proxy = nullptr;
    ZEFIProxyFactory_var(target)->CreateProxy(ContainerOf(document), &proxy);
    return ZEFIProxyObject_var::Adopt(proxy);
}

ZEFParameterDocument OpenSource() {
    // Written once per process; later calls open the same file again. ContentOf has closed the
    // document that was built, so this opens the file and not that document.
    static const std::string path = WriteSealed("source", SourceContent());
    ZEFParameterDocument source = ZEFParameterDocument::Open(path);

    // While its identifier lives, a link finds the file whatever path the link itself holds.
    static const ZEFIDocId_var id = source.Document()->GetDocId();
    return source;
}

std::vector<ZEFIDruParm_var> TargetsIn(const ZEFParameterDocument& source) {
    // Relies on the block being the last feature that the container lists.
    const ZEFBaseUnknown_var block =
        ContainerOf(source)->ListMembers(ZEFISpecObject::ClassName()).Last();
    std::vector<ZEFIDruParm_var> targets;
    // Kind i fills places 2i and 2i+1, parameter first: LENGTH is at 0 and 1, Shade at 14 and 15.
    for (const Kind& kind : kKinds)
        targets.insert(targets.end(), {source.Find(kind.type), AttributeOf(block, kind.type)});
    return targets;
}

std::string ContentOf(const ZEFParameterDocument& document) {
    ZEF_ASSERT(SUCCEEDED(document.SaveAs(Scratch().Path("opened"))));
    document.Close();
    const std::string file = Scratch().Read("opened");
    return file.substr(0, file.size() - sizeof(std::uint32_t));
}

std::string RepeatableContentOf(const ZEFParameterDocument& document, char mark) {
    // The identifier and the serial must be read first, because ContentOf closes the document and
    // its root is null from then on.
    ZEFUnicodeString identity;
    document.Document()->GetDocId()->GetIdentifier(identity);
    zef::ByteWriter serial;
    serial.Wide(ZEFHandle<ZEFKezMember>(document.Root())->GetSerial());
    const std::string_view upperHalf = zef::AsChars(serial.Bytes()).substr(sizeof(std::uint32_t));

    std::string content = ContentOf(document);
    // Each replacement keeps the length, so every offset in the content still holds. The search
    // resumes behind the marks: a four-byte match at 40 goes on at 44.
    for (const std::string_view random : {identity.View(), upperHalf})
        for (auto place = content.find(random); place != std::string::npos;
             place = content.find(random, place + random.size()))
            content.replace(place, random.size(), random.size(), mark);
    return content;
}

ZEFParameterDocument OpenContent(std::string_view content) {
    ZEFUnicodeString reason;
    auto document = ZEFParameterDocument::Open(WriteSealed("opened", content), &reason);
    ZEF_ASSERT_AS(document || !reason.IsNull(), "a refusal gives its reason");
    return document;
}

std::string Counted(std::string_view bytes) {
    zef::ByteWriter run;
    run.Run(zef::AsBytes(bytes));
    return std::string(zef::AsChars(run.Bytes()));
}

}  // namespace fuzz
