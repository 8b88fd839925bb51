#include "engine/html_open_elements.h"

#include <utility>

namespace engine {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// More equal formatting tags than this are not reopened: the parser forgets the earliest.
constexpr std::size_t kMostAlike = 3;

std::string_view EndTag(HtmlOpenElements::Tag tag) {
    switch (tag) {
        case HtmlOpenElements::Tag::Font: return "</font>";
        case HtmlOpenElements::Tag::Bold: return "</b>";
        case HtmlOpenElements::Tag::Italic: return "</i>";
    }
    return {};
}

}  // namespace

std::string HtmlOpenElements::Key(const Element& element) {
    return std::to_string(Index(element.tag)) + element.attributes;
}

void HtmlOpenElements::Clear() { *this = HtmlOpenElements(); }

void HtmlOpenElements::Push(Element element) {
    ++onStack_[Index(element.tag)];
    stack_.push_back(elements_.size());
    elements_.push_back(std::move(element));
}

void HtmlOpenElements::Pop() {
    Element& element = elements_[stack_.back()];
    element.onStack = false;
    --onStack_[Index(element.tag)];
    stack_.pop_back();
}

void HtmlOpenElements::Unlist(std::size_t listPosition) {
    Element& element = elements_[list_[listPosition]];
    element.listed = false;
    --listed_[Index(element.tag)];
    if (--listedAlike_[Key(element)] == 0) listedAlike_.erase(Key(element));
    list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(listPosition));
}

std::size_t HtmlOpenElements::LastListed(Tag tag) const {
    if (listed_[Index(tag)] == 0) return kNone;
    for (std::size_t i = list_.size(); i-- > 0;) {
        if (elements_[list_[i]].tag == tag) return i;
    }
    return kNone;
}

void HtmlOpenElements::ApplyNoahsArk(const Element& element) {
    const auto alike = listedAlike_.find(Key(element));
    if (alike == listedAlike_.end() || alike->second < kMostAlike) return;
    for (std::size_t i = 0; i < list_.size(); ++i) {
        const Element& listed = elements_[list_[i]];
        if (listed.tag == element.tag && listed.attributes == element.attributes) {
            Unlist(i);
            return;
        }
    }
}

void HtmlOpenElements::Open(Tag tag, std::string_view attributes, std::string_view colour) {
    Text();
    Element element{tag, std::string(attributes), std::string(colour)};
    ApplyNoahsArk(element);
    ++listed_[Index(tag)];
    ++listedAlike_[Key(element)];
    list_.push_back(elements_.size());
    Push(std::move(element));
}

// A close of a tag that is open but not innermost closes everything inside it; the formatting
// closed that way stays listed and is reopened before the next text.
void HtmlOpenElements::Close(Tag tag) {
    if (!stack_.empty()) {
        const Element& current = elements_[stack_.back()];
        if (current.tag == tag && !current.listed) {
            Pop();
            return;
        }
    }
    const std::size_t position = LastListed(tag);
    if (position == kNone) {
        if (onStack_[Index(tag)] == 0) return;  // nothing of this tag is open: the close is dropped
        while (elements_[stack_.back()].tag != tag) Pop();
        Pop();
        return;
    }
    const std::size_t index = list_[position];
    if (elements_[index].onStack) {
        while (stack_.back() != index) Pop();
        Pop();
    }
    Unlist(position);
}

// The formatting that a close took off the stack but left listed, from the earliest such on.
void HtmlOpenElements::ReopenFormatting() {
    std::size_t first = list_.size() - 1;
    while (first > 0 && !elements_[list_[first - 1]].onStack) --first;
    for (std::size_t i = first; i < list_.size(); ++i) {
        Element reopened = elements_[list_[i]];
        elements_[list_[i]].listed = false;
        reopened.onStack = true;
        list_[i] = elements_.size();
        Push(std::move(reopened));
    }
}

HtmlOpenElements::Style HtmlOpenElements::Shown() const {
    Style style;
    style.bold = onStack_[Index(Tag::Bold)] > 0;
    style.italic = onStack_[Index(Tag::Italic)] > 0;
    for (std::size_t i = stack_.size(); i-- > 0;) {
        const Element& element = elements_[stack_[i]];
        if (element.tag == Tag::Font && !element.colour.empty()) {
            style.colour = element.colour;
            break;
        }
    }
    return style;
}

// Each close takes an element off the stack or out of the list, and only one of this text's
// own: the innermost open one, or one waiting to be reopened.
std::string HtmlOpenElements::CloseAll() {
    std::string end;
    while (!stack_.empty() || !list_.empty()) {
        const Tag tag =
            !stack_.empty() ? elements_[stack_.back()].tag : elements_[list_.back()].tag;
        end += EndTag(tag);
        Close(tag);
    }
    Clear();
    return end;
}

}  // namespace engine
