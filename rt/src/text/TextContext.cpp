/*
 * Holds one Pango context per thread and replaces it when the font generation has moved on. The
 * holder owns the reference and releases it on replacement and at the end of the thread, so
 * callers borrow the pointer and should ask again instead of storing it.
 */
#include "text/TextContext.h"

#include "rt/Fonts.h"

namespace rt {
namespace {

PangoContext* makeContext() {
    // The default map is fetched anew for each context, since a font registration resets it.
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    // Pango keeps its own copy of the options, so this one is freed here.
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    return context;
}

struct ContextHolder {
    PangoContext* context = nullptr;
    unsigned generation = 0;

    ~ContextHolder() {
        if (context) g_object_unref(context);
    }
};

}  // namespace

PangoContext* textContext() {
    thread_local ContextHolder holder;
    if (!holder.context || holder.generation != Fonts::generation()) {
        if (holder.context) g_object_unref(holder.context);
        holder.context = makeContext();
        holder.generation = Fonts::generation();
    }
    return holder.context;
}

}  // namespace rt
