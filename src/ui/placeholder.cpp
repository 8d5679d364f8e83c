// Placeholder so the library has a translation unit until the windows land.
namespace praxi::ui {
int Marcador() { return 0; }
} // namespace praxi::ui
