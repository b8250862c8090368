#include "IconProvider.h"

#include <Standard_NotImplemented.hxx>

IconProvider::IconProvider(Theme theTheme) : QQuickImageProvider(QQuickImageProvider::Image), myTheme(theTheme) {}

QImage IconProvider::requestImage(const QString&, QSize*, const QSize&) { throw Standard_NotImplemented("IconProvider::requestImage"); }
QImage IconProvider::Colorize(const QImage&, Theme) { throw Standard_NotImplemented("IconProvider::Colorize"); }
