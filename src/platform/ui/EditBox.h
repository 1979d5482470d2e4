#pragma once

#include "platform/render/Label.h"
#include "platform/ui/Control.h"

namespace quillmora {

enum class EditEvent { began, changed, ended, returned };

/// One line of UTF-8 text entry. A tap on it opens the keyboard; return or a touch elsewhere closes it.
class EditBox final : public Control {
public:
    explicit EditBox(std::string_view picture = {});

    const std::string& getText() const { return text; }
    /// Raises no event.
    EditBox& setText(std::string_view newText);
    /// Shown faintly while there is no text.
    EditBox& setPlaceholder(std::string_view hint);
    /// In characters; 0 for no limit.
    EditBox& setMaxLength(int characters);
    EditBox& setFontSize(double size);
    EditBox& setTextColor(Rgba color);
    /// Return raises `ended` and then `returned`.
    EditBox& setEditHandler(std::function<void(EditEvent)> handler);

    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const;

    // For the keyboard

    void insert(std::string_view typed);
    void eraseLast();
    void submit();

private:
    void onPress(TouchPhase phase) override;
    void onExit() override;
    void onResize() override { showText(); }
    void draw(Canvas& canvas, const DrawState& state) override;
    std::unique_ptr<Node> cloneKind() const override;

    void change(std::u32string_view codes);
    void showText();
    void raise(EditEvent event);

    std::string text;
    std::string placeholder;
    int maxLength = 0;
    /// Not a child, so that paths and clones never meet it.
    Label label;
    std::function<void(EditEvent)> editHandler;
    /// On the frame clock; the caret is lit from then on, and blinks after.
    double lastEdit = 0;
};

/// The edit box that has the keyboard, or null.
EditBox* focusedEditBox();

} // namespace quillmora
