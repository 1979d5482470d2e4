#pragma once

#include "platform/render/Label.h"
#include "platform/ui/Control.h"

namespace quillmora {

/// A picture with a title, touchable from the start.
class Button : public Control {
public:
    explicit Button(std::string_view picture = {});

    Button& setTitleText(std::string_view text);
    std::string getTitleText() const;
    /// The child "title", made in the middle of the button at first use.
    Label& getTitleLabel();

    /// Shown in place of the grey picture while the button is not bright.
    Button& loadTextureDisabled(std::string_view picture);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
    void onResize() override;
    std::unique_ptr<Node> cloneKind() const override;

private:
    Label* findTitle() const;

    SpriteFrame disabledFrame;
    /// The size for which the title was placed.
    Size titledSize;
};

} // namespace quillmora
