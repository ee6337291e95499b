/*
 * Turns an integer into a row of sprite renderers under a root object. OnUpdate rebuilds the row
 * through AddGlyph, which reuses the renderers in digitPool, and LineUp then spaces them and
 * shifts the root for the alignment. The sprites come from one static list, filled when GetSprite
 * finds it empty.
 */
#include "app/widgets/sprite_label.h"

#include "engine/render/sprite.h"

namespace {

constexpr int kMinus = 10, kPlus = 11;

}  // namespace

void SpriteLabel::InitSpritePool(std::string_view spritePath) {
    *spritePool = Resources::LoadAll(spritePath, IsA<Sprite>);
}

std::shared_ptr<Sprite> SpriteLabel::GetSprite(std::string_view path, int index) {
    if (spritePool->empty()) InitSpritePool(path);
    if (index < 0 || index >= std::ssize(*spritePool)) return nullptr;
    return std::static_pointer_cast<Sprite>((*spritePool)[index]);
}

void SpriteLabel::OnCreate() {
    // A copy of a label brings its root along.
    if (!contentsRoot) contentsRoot = Object::Create("root", object());
}

void SpriteLabel::OnUpdate() {
    currentDigits.clear();
    // Zero gets the plus.
    if (useSign) AddGlyph(value < 0 ? kMinus : kPlus);
    // Widened to 64 bits because the lowest int32_t has no positive counterpart in 32; 7 with
    // maxDigit 3 gives 007.
    for (const char digit : fmt::format("{:0{}}", std::abs(int64_t{value}), std::max(maxDigit, 1)))
        AddGlyph(digit - '0');
    // Renderers left over from a longer number are hidden and kept for reuse.
    for (size_t i = 0; i < digitPool.size(); ++i) digitPool[i]->object()->SetActive(i < currentDigits.size());
    LineUp();
}

void SpriteLabel::AddGlyph(int index) {
    if (digitPool.size() == currentDigits.size())
        digitPool.push_back(Object::Create(object()->Name() + "_Digit", contentsRoot)->Add<SpriteRenderer>());
    SpriteRenderer& glyph = *currentDigits.emplace_back(digitPool[currentDigits.size()]);
    glyph.color = color;
    glyph.sortingOrder = order;
    glyph.sprite = GetSprite(spritePath, index);
}

void SpriteLabel::LineUp() const {
    // Two glyphs 10 wide with kerning 2 stand at 0 and 12 and make length 22; the root then goes
    // to 5 for Left, -5.5 for Center and -17.5 for Right.
    float length = -kerning, width = 0;
    for (const Ref<SpriteRenderer>& glyph : currentDigits) {
        glyph->object()->SetLocalPosition({length + kerning, 0, 0});
        width = glyph->sprite ? glyph->sprite->Size().x : 0;
        length += kerning + width;
    }
    const float halfGap = currentDigits.size() > 1 ? kerning * 0.5f : 0;
    float x = width * 0.5f;
    if (align == Align::Center) x = (width + halfGap - length) * 0.5f;
    if (align == Align::Right) x = (width - halfGap) * 0.5f - length;
    contentsRoot->SetLocalPosition({x, 0, 0});
}
