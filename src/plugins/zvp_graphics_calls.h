#pragma once
// Host callbacks through which plug-ins set the graphics state, bind and
// name textures and draw text, numbers and a dimmed box in the simulator's
// fonts and colours. Main thread, inside drawing phases.

// "sim/graphics/misc/use_proportional_fonts": plug-in text in the
// proportional font whatever font a plug-in names.
extern int gPropFontsSDK;
inline constexpr int plugin_text_colour = 118;
inline constexpr int plugin_proportional_font = 18;

void ZVSetGraphicsState(int fog, int texture_units, int lighting, int alpha_testing, int alpha_blending,
                        int depth_testing, int depth_writing);
void ZVBindTexture2d(int texture, int unit);
void ZVGenerateTextureIDs(int* ids, int count);
int ZVGetTexture(int kind);
void ZVDrawTranslucentDarkBox(int left, int top, int right, int bottom);
void ZVDrawString(float* rgb, int x, int y, const char* text, int* wrap_width, int font);
void ZVDrawNumber(float* rgb, int x, int y, double value, int digits, int decimals, int show_sign, int font);
void ZVGetFontDimensions(int font, int* char_width, int* char_height, int* digits_only);
float ZVMeasureString(int font, const char* text, int length);
