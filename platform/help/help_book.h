#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/path.h"

namespace platform {

/// The contents of a help file: Markdown in UTF-8, in which each "#" heading starts a chapter and each "##" heading
/// a section of it. Two kinds of comment, each on a line of its own, mean something:
///
///     <!-- topics: 1090 200310 -->   the numbers by which programs ask for the section that it stands in
///     <!-- file: printing.md -->     the name by which links know the chapters that follow
class HelpBook {
public:
    /// A section, or the beginning of a chapter up to its first section.
    struct Page {
        std::string title;
        std::string text;  ///< Without the heading.
        bool startsChapter = false;
        std::string file;
    };

    /// Nothing for text that is not in this format or names no topic.
    static std::optional<HelpBook> parse(std::string_view markdown);
    static std::optional<HelpBook> read(const Path& file);

    /// Never empty, and the first starts a chapter. The functions below answer indexes into these.
    const std::vector<Page>& pages() const { return allPages; }

    std::optional<size_t> pageOfTopic(uint32_t topic) const;
    /// Where a link on a page leads: "#heading", "file.md" or "file.md#heading". Nothing for what is not in the book.
    std::optional<size_t> pageOfLink(std::string_view target, size_t from) const;
    /// The pages that hold all of the words, in any case; first those that have them in their title.
    std::vector<size_t> search(std::string_view words) const;

private:
    void addHeading(size_t level, std::string_view title, const std::string& file);
    void addTopics(std::string_view numbers);

    std::vector<Page> allPages;
    std::map<uint32_t, size_t> topics;
    std::map<std::string, size_t> linkTargets;
};

}  // namespace platform
