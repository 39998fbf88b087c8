/*
 * Measures the field once, before auto-sizing can change it, and places each new text from those
 * numbers, so shifts never add up.
 */
#include "main/util/buttons/TextVerticalAligner.h"

TextVerticalAligner::TextVerticalAligner(std::shared_ptr<rt::TextField> field)
    : field_(std::move(field)),
      builtY_(field_->y()),
      builtHeight_(field_->height()),
      centreX_(field_->x() + field_->width() / 2) {
    field_->setAutoSize(rt::TextField::AutoSize::Left);
    field_->setX(centreX_ - field_->width() / 2);
}

void TextVerticalAligner::SetText(std::string_view text) {
    field_->setY(builtY_);
    field_->setText(text);
    field_->setX(centreX_ - field_->width() / 2);
    // Built 40 high and now 24, the field moves down 8.
    field_->setY(builtY_ + (builtHeight_ - field_->height()) / 2);
}
