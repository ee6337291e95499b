#pragma once

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"

/// Draws an integer in the world with digit sprites, afresh in every frame.
class SpriteLabel : public Component {
public:
    enum class Align { Left, Center, Right };

    /// The game's own glyph sheet.
    static constexpr char kDigits[] = "Texture/Digits";

    /// Twelve sprites: the digits, the minus and the plus. All labels share the sheet of the first to draw.
    std::string spritePath = kDigits;
    Align align = Align::Left;
    bool useSign = false;
    float kerning = 0;
    Color color;
    int32_t order = 0;
    /// Shorter numbers get leading zeros.
    int32_t maxDigit = 0;

    int32_t Value() const { return value; }
    void SetValue(int32_t _value) { value = _value; }

    static void InitSpritePool(std::string_view spritePath);
    /// Null when the sheet has no such glyph.
    static std::shared_ptr<Sprite> GetSprite(std::string_view path, int index);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void AddGlyph(int index);
    void LineUp() const;

    static inline Global<std::vector<std::shared_ptr<Asset>>> spritePool;
    int32_t value = 0;
    Ref<Object> contentsRoot;
    std::vector<Ref<SpriteRenderer>> currentDigits, digitPool;
};
