#pragma once
// The art symbols made in code rather than drawn as files of the art folder.
//
// So far one: the font carrier "UI_OFont", a container whose first child is a text field whose default
// format names the shipped family (rt::Fonts::DEFAULT_FAMILY) in black. The skin's text makers take
// that field, set text, size and letter spacing on it and draw or measure it; the glyphs come from
// the shipped font files, so the fonts folder must be registered before text is drawn.
//
// The registry's start-up calls Define() once, before any art is looked up; tests call it themselves.
// Every other art symbol the registry binds is <name>.svg in the application directory's art/ folder.
struct ArtSymbols {
    ArtSymbols() = delete;

    static constexpr const char* FONT = "UI_OFont";

    // Defines the code-made symbols in rt::ArtRegistry, replacing classes of the same names.
    static void Define();
};
