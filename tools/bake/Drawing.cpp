/*
 * Reads an SVG drawing and joins it with the definitions and the other files it uses into one
 * document that stands alone. Composer parses each file with libxml and writes it out again as
 * text, changing ids and references on the way. Files met in references are queued and appended
 * after the drawing itself, each under its own prefix, so equal ids in different files do not
 * clash. References are checked at the very end, once all ids are known.
 */
#include "bake/Drawing.h"

#include <libxml/parser.h>
#include <memory>
#include <sstream>

namespace quillmora::bake {
namespace {

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

std::string textOf(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// An attribute with an empty value has no child node.
std::string valueOf(const xmlAttr& attribute) {
    return attribute.children ? textOf(attribute.children->content) : "";
}

// An attribute that is missing and one that is empty look the same to the caller.
std::string attributeOf(const xmlNode& element, std::string_view name) {
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next)
        if (textOf(attribute->name) == name)
            return valueOf(*attribute);
    return {};
}

// The URL is the name that parseSvg gave to the parser, so faults show the path below assets/.
std::string placeOf(const xmlNode& node) {
    return fmt::format("{}:{}", textOf(node.doc->URL), node.line);
}

// Writes the characters as numeric references, such as &#60; for <. Single quotes can stay,
// because attributes are written between double quotes.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '<' || c == '>' || c == '&' || c == '"')
            result += fmt::format("&#{};", static_cast<int>(c));
        else
            result += c;
    }
    return result;
}

// The parser prints nothing itself; the first line of its last error goes into the exception.
XmlDocument parseSvg(Job& job, const std::string& source) {
    const std::string text = job.readSource(source);
    const std::string name = "assets/" + source;
    XmlDocument document(xmlReadMemory(text.data(), static_cast<int>(text.size()), name.c_str(), nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                         &xmlFreeDoc);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        const std::string_view reason = error ? error->message : "the file is empty";
        throw Error("{}:{}: {}", name, error ? error->line : 1, reason.substr(0, reason.find('\n')));
    }
    if (textOf(xmlDocGetRootElement(document.get())->name) != "svg")
        throw Error("{}: the root element is not svg", name);
    return document;
}

bool isPart(const xmlNode& node) {
    return node.type == XML_ELEMENT_NODE && textOf(node.name) == "g" && !attributeOf(node, "id").empty();
}

// Takes "12,5" as well as "12 5". Without the attribute the pivot keeps its default.
Vector2D pivotOf(const xmlNode& part) {
    std::string text = attributeOf(part, "data-pivot");
    std::ranges::replace(text, ',', ' ');
    Vector2D pivot;
    if (!text.empty() && !(std::istringstream(text) >> pivot.x >> pivot.y))
        throw Error("{}: '{}' is not a pivot", placeOf(part), text);
    return pivot;
}

/// Joins files into one document. The ids of each file that is referred to, and of the shared
/// definitions as that file sees them, get a prefix of their own.
class Composer {
public:
    Composer(Job& job, Drawing::HiddenParts hiddenParts) : job(job), hiddenParts(hiddenParts) {}

    Drawing compose(const std::string& source) {
        Drawing drawing = readFile(source);
        // The list grows while it is walked.
        for (std::size_t i = 0; i < referredFiles.size(); ++i) {
            prefix = prefixOf(i);
            // The name is copied because reading the file can add to referredFiles, which may move
            // the strings in the list.
            const Drawing other = readFile(std::string(referredFiles[i]));
            // The bare prefix is the id of the whole file, which is what a reference without a #
            // part resolves to.
            ids.insert(prefix);
            drawing.content += fmt::format(R"(<defs><g id="{}"{}>{}</g></defs>)", prefix,
                                           other.styleAttributes, other.content);
        }
        // Only now, because an id may be defined after its use, or in a file that was joined
        // later.
        for (const auto& [id, fault] : references)
            if (!ids.contains(id))
                throw Error("{}", fault);
        return drawing;
    }

private:
    static std::string prefixOf(std::size_t file) { return fmt::format("file{}.", file); }

    Drawing readFile(const std::string& source) {
        Drawing drawing;
        // Definitions are written first and as plain children: groups in them do not become parts,
        // and the attributes of their root are not used.
        for (const std::string& definitions : definitionsFor(source))
            writeChildren(*xmlDocGetRootElement(parseSvg(job, definitions).get()), drawing.content);

        const XmlDocument document = parseSvg(job, source);
        const xmlNode& root = *xmlDocGetRootElement(document.get());
        // The size and view are kept apart, so that document(view) can replace them. The rest,
        // such as a fill on the root, is inherited by the content and goes onto the group around a
        // file that is referred to. The root's id is dropped.
        for (const xmlAttr* attribute = root.properties; attribute; attribute = attribute->next) {
            const std::string name = textOf(attribute->name);
            const bool frames =
                name == "width" || name == "height" || name == "viewBox" || name == "preserveAspectRatio";
            if (name != "id")
                writeAttribute(*attribute, frames ? drawing.frameAttributes : drawing.styleAttributes);
        }
        // Only groups directly below the root can be parts. Groups further down are ordinary
        // content.
        for (xmlNode* node = root.children; node; node = node->next) {
            if (isPart(*node))
                writePart(*node, drawing);
            else
                write(*node, drawing.content);
        }
        return drawing;
    }

    /// The outermost first.
    std::vector<std::string> definitionsFor(const std::string& source) {
        std::vector<std::string> files;
        if (!source.starts_with("art/"))
            files.emplace_back("art/defs.svg");
        // One file for each folder on the way down. For armatures/crew/imp.svg the list is
        // art/defs.svg, armatures/defs.svg and armatures/crew/defs.svg.
        for (auto slash = source.find('/'); slash != std::string::npos; slash = source.find('/', slash + 1))
            files.push_back(source.substr(0, slash) + "/defs.svg");
        // A definitions file can itself be the source, and must not be written twice.
        std::erase_if(files, [&](const std::string& file) { return file == source || !job.hasSource(file); });
        return files;
    }

    /// A group around the part takes over its hiding, so that the part can still be used by its id.
    void writePart(xmlNode& node, Drawing& drawing) {
        const bool isHidden = attributeOf(node, "display") == "none";
        // In a file that is referred to, a hidden part stays hidden whatever the option says,
        // since the option is meant for the drawing's own parts.
        const bool staysHidden =
            isHidden && (hiddenParts == Drawing::HiddenParts::leftOut || !prefix.empty());
        // Left on the node, it would hide the part even when it is used by its id. On the outer
        // group it does not, because a reference reaches past that group.
        xmlUnsetProp(&node, reinterpret_cast<const xmlChar*>("display"));
        // The first part gets part.0, or file0.part.0 in the first file referred to.
        const std::string id = fmt::format("{}part.{}", prefix, drawing.parts.size());
        drawing.parts.push_back({attributeOf(node, "id"), pivotOf(node), id});
        drawing.content += fmt::format(R"(<g id="{}" display="{}">)", id, staysHidden ? "none" : "inline");
        write(node, drawing.content);
        drawing.content += "</g>";
    }

    // Comments and processing instructions are neither text nor elements and vanish here.
    void write(const xmlNode& node, std::string& out) {
        if (node.type == XML_TEXT_NODE || node.type == XML_CDATA_SECTION_NODE)
            out += escaped(textOf(node.content));
        if (node.type != XML_ELEMENT_NODE)
            return;
        out += '<' + textOf(node.name);
        for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next)
            writeAttribute(*attribute, out);
        out += '>';
        writeChildren(node, out);
        out += "</" + textOf(node.name) + '>';
    }

    void writeChildren(const xmlNode& parent, std::string& out) {
        for (const xmlNode* node = parent.children; node; node = node->next)
            write(*node, out);
    }

    void writeAttribute(const xmlAttr& attribute, std::string& out) {
        // This is the name without its namespace, so xlink:href is treated and written as href.
        const std::string name = textOf(attribute.name);
        std::string value = valueOf(attribute);
        // Every id is recorded with its prefix, the same form in which resolve looks it up.
        if (name == "id")
            ids.insert(value.insert(0, prefix));
        else if (name == "href")
            value = resolve(value, *attribute.parent);
        else
            resolveUrls(value, *attribute.parent);
        out +=
            fmt::format(R"( {}{}="{}")", attribute.ns && name == "space" ? "xml:" : "", name, escaped(value));
    }

    void resolveUrls(std::string& value, const xmlNode& element) {
        constexpr std::string_view opening = "url(";
        // The search goes on behind the opening just found, so a replaced address is not met
        // again. In the second file referred to, whose prefix is file1., url(#ink) becomes
        // url(#file1.ink).
        for (auto at = value.find(opening); at != std::string::npos; at = value.find(opening, at)) {
            at += opening.size();
            const std::size_t length = value.find(')', at) - at;
            value.replace(at, length, resolve(value.substr(at, length), element));
        }
    }

    /// From "#id", "@file" or "@file#id" to an address within the document.
    std::string resolve(const std::string& address, const xmlNode& element) {
        // If armatures/imp.svg is the first file referred to, "@armatures/imp.svg#wink" gives
        // "#file0.wink" and "@armatures/imp.svg" alone gives "#file0.". A plain "#tile" gets the
        // prefix of the file being written, which is empty for the drawing itself.
        const std::size_t hash = address.find('#');
        std::string id = hash == std::string::npos ? "" : address.substr(hash + 1);
        if (address.starts_with('@'))
            id.insert(0, referTo(address.substr(1, hash - 1), element));
        else if (hash == 0)
            id.insert(0, prefix);
        else
            throw Error("{}: '{}' starts with neither # nor @", placeOf(element), address);
        // Not yet a fault, as the id may still come. For several uses of one id, the place of the
        // first is kept.
        if (!ids.contains(id))
            references.emplace(id, fmt::format("{}: nothing has the id '{}'", placeOf(element), address));
        return '#' + id;
    }

    /// Gives the prefix of the file's ids.
    std::string referTo(const std::string& source, const xmlNode& element) {
        // A file that is already listed keeps its index and is written just once, so files that
        // refer to each other do not make compose run forever.
        const std::size_t index = std::ranges::find(referredFiles, source) - referredFiles.begin();
        if (index == referredFiles.size()) {
            if (!job.hasSource(source))
                throw Error("{}: there is no file '{}'", placeOf(element), source);
            referredFiles.push_back(source);
        }
        return prefixOf(index);
    }

    Job& job;
    Drawing::HiddenParts hiddenParts;
    /// Of the file that is being written; empty for the drawing's own.
    std::string prefix;
    // A file's position decides its prefix, so names may only be added at the end.
    std::vector<std::string> referredFiles;
    std::set<std::string> ids;
    /// By id, the fault to report should it never be defined.
    std::map<std::string, std::string> references;
};

// Elements were written without namespace prefixes, so the default namespace declared here makes
// them SVG again.
std::string framed(const Drawing& drawing, const std::string& frame) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg"{}{}>{}</svg>)", frame,
                       drawing.styleAttributes, drawing.content);
}

} // namespace

Drawing Drawing::read(Job& job, const std::string& source, HiddenParts hiddenParts) {
    // The parser must be set up before several threads use it.
    [[maybe_unused]] static const bool isSetUp = (xmlInitParser(), true);
    return Composer(job, hiddenParts).compose(source);
}

std::string Drawing::document() const {
    return framed(*this, frameAttributes);
}

// The drawing's own width, height and viewBox are left out in favour of the given view, which is
// in the drawing's units.
std::string Drawing::document(const Rect& view) const {
    return framed(*this, fmt::format(R"( viewBox="{} {} {} {}")", view.origin.x, view.origin.y,
                                     view.size.width, view.size.height));
}

} // namespace quillmora::bake
