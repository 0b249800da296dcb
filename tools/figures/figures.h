// The drawing program's registry: every figure is a function that paints it at
// its catalogue size. Each drawing file registers its own figures with
// QUORVELA_FIGURE_DRAWER, so main() needs no list of them.
#pragma once

#include "forms/pictures.h"

#include <QPainter>
#include <QSize>

#include <vector>

namespace figures {

// Paints the whole picture; the painter starts on a white image of `size`,
// antialiased, with the bundled fonts loaded ("Liberation Sans", "Liberation Serif").
using DrawFn = void (*)(QPainter& p, const QSize& size);

struct Entry {
    const pictures::Picture* picture;
    DrawFn draw;
};

std::vector<Entry>& registry();

struct Registrar {
    Registrar(const pictures::Picture& picture, DrawFn draw) { registry().push_back({&picture, draw}); }
};

}  // namespace figures

#define QUORVELA_FIGURE_CONCAT2(a, b) a##b
#define QUORVELA_FIGURE_CONCAT(a, b) QUORVELA_FIGURE_CONCAT2(a, b)
#define QUORVELA_FIGURE_DRAWER(picture, fn) \
    static const figures::Registrar QUORVELA_FIGURE_CONCAT(registrar_, __LINE__)(picture, fn)
