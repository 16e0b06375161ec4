/*
 * Reads a help book in one pass over its lines and then answers questions about it by page index.
 * parse() hands headings to addHeading() and topic comments to addTopics(), and puts the remaining
 * lines into the page added last, so the order of the lines decides what belongs where. Two maps,
 * from topic numbers and from link targets, lead to the pages. Once parse() has returned the book,
 * the lookups and the search only read it.
 */
#include "platform/help/help_book.h"

#include <QString>
#include <QStringList>
#include <algorithm>

#include "platform/system/files.h"
#include "platform/system/strings.h"

namespace platform {
namespace {

constexpr uint64_t largestFile = 4 << 20;

QString decoded(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

std::string_view takeLine(std::string_view& text) {
    std::string_view line = takeUntil(text, '\n');
    while (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

/// 0 for a line that is no heading.
size_t headingLevel(std::string_view line) {
    // "## Title" gives 2. "#tag" gives 0 for want of a space, and so does a line of nothing but
    // "#", where npos must be ruled out before the index is used.
    const size_t marks = line.find_first_not_of('#');
    return marks != line.npos && line[marks] == ' ' ? marks : 0;
}

/// What follows `key` in a line that is one comment.
std::optional<std::string> commentValue(std::string_view line, std::string_view key) {
    constexpr std::string_view open = "<!--", close = "-->";
    if (!line.starts_with(open)) return std::nullopt;
    line.remove_prefix(open.size());
    const QString comment = decoded(line.substr(0, line.find(close))).trimmed();
    if (!comment.startsWith(decoded(key))) return std::nullopt;
    // The key's length in bytes serves as a count of characters here, so keys must be ASCII.
    return comment.mid(std::ssize(key)).trimmed().toStdString();
}

/// "How do I?" is linked to as "#how-do-i".
std::string anchorOf(std::string_view title) {
    // Spaces must become hyphens before the filter runs, which would drop them: "Save & Print"
    // becomes "save--print".
    QString anchor = decoded(title).toLower().replace(' ', '-');
    return anchor.removeIf([](QChar c) { return !c.isLetterOrNumber() && c != '-' && c != '_'; }).toStdString();
}

template <class Key>
std::optional<size_t> lookUp(const std::map<Key, size_t>& pages, const Key& key) {
    const auto found = pages.find(key);
    return found == pages.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::optional<HelpBook> HelpBook::read(const Path& file) {
    const std::optional<FileInfo> info = fileInfo(file);
    // The size is checked first so that a huge file is never loaded. A file that cannot be read
    // counts as empty text, which parse() refuses for having no topics.
    if (!info || info->size > largestFile) return std::nullopt;
    return parse(readFile(file).value_or(""));
}

std::optional<HelpBook> HelpBook::parse(std::string_view markdown) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (markdown.find('\0') != markdown.npos) return std::nullopt;
    // A byte order mark left in place would hide a heading or comment on the first line.
    if (markdown.starts_with(byteOrderMark)) markdown.remove_prefix(byteOrderMark.size());

    HelpBook book;
    std::string file;
    bool inCode = false;
    while (!markdown.empty()) {
        const std::string_view line = takeLine(markdown);
        // Inside a code block, lines that look like headings or comments are plain text.
        if (line.starts_with("```")) inCode = !inCode;
        if (!inCode) {
            if (const auto name = commentValue(line, "file:")) {
                file = *name;
                continue;
            }
            if (const auto numbers = commentValue(line, "topics:")) {
                book.addTopics(*numbers);
                continue;
            }
            if (const size_t level = headingLevel(line)) {
                book.addHeading(level, line.substr(level + 1), file);
                // Deeper headings are link targets too, but their line stays in the text of the
                // page.
                if (level <= 2) continue;
            }
        }
        if (!book.allPages.empty()) book.allPages.back().text.append(line).push_back('\n');
    }
    // A topic is recorded only when there is a page, so a book that is returned has at least one.
    return book.topics.empty() ? std::nullopt : std::optional(std::move(book));
}

void HelpBook::addHeading(size_t level, std::string_view title, const std::string& file) {
    if (level <= 2 || allPages.empty())
        allPages.push_back({std::string(title), {}, level == 1 || allPages.empty(), file});
    // emplace keeps the first entry: the bare file name leads to the first heading after its
    // comment, and of equal headings in a file the first wins.
    linkTargets.emplace(file, allPages.size() - 1);
    linkTargets.emplace(file + "#" + anchorOf(title), allPages.size() - 1);
}

void HelpBook::addTopics(std::string_view numbers) {
    if (allPages.empty()) return;
    for (const QString& word : decoded(numbers).replace(',', ' ').split(' ')) {
        bool isNumber = false;
        const uint32_t topic = word.toUInt(&isNumber);
        // "1090, 200310" splits into "1090", an empty word and "200310"; whatever is no 32-bit
        // number is skipped. A topic named twice stays with its first page.
        if (isNumber) topics.emplace(topic, allPages.size() - 1);
    }
}

std::optional<size_t> HelpBook::pageOfTopic(uint32_t topic) const {
    return lookUp(topics, topic);
}

std::optional<size_t> HelpBook::pageOfLink(std::string_view target, size_t from) const {
    // A bare "#heading" is sought in the file of the page that holds the link.
    if (target.starts_with('#')) return lookUp(linkTargets, allPages.at(from).file + std::string(target));
    return lookUp(linkTargets, Path(std::string(target)).fileName().native());
}

std::vector<size_t> HelpBook::search(std::string_view words) const {
    // Blank input leaves one empty word, which every page contains.
    const QStringList wanted = decoded(words).simplified().split(' ');
    const auto holdsAll = [&](const QString& text) {
        return std::all_of(wanted.begin(), wanted.end(),
                           [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
    };
    std::vector<size_t> found;
    for (size_t i = 0; i < allPages.size(); ++i) {
        if (holdsAll(decoded(allPages[i].title + "\n" + allPages[i].text))) found.push_back(i);
    }
    // Both groups keep the order of the book: if 1, 4 and 6 are found and only the title of 4
    // holds all words, the result is 4, 1, 6.
    std::stable_partition(found.begin(), found.end(), [&](size_t i) { return holdsAll(decoded(allPages[i].title)); });
    return found;
}

}  // namespace platform
