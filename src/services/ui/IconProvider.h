#ifndef IconProvider_HeaderFile
#define IconProvider_HeaderFile

#include <QQuickImageProvider>

//! Serves the compiled-in grey-scale icons (":/icons/") coloured for one
//! toolbar theme; icons stored in colour come back as they are.
class IconProvider : public QQuickImageProvider
{
public:
  enum Theme
  {
    Theme_Black = 0,
    Theme_White = 1,
    Theme_WhiteShadowed = 2 //!< white with a black shadow one pixel right and down
  };

  explicit IconProvider(Theme theTheme);

  //! The icon ":/icons/<id>" in the theme; a null image when it does not
  //! load (theSize untouched). The requested size is not used.
  QImage requestImage(const QString& theId, QSize* theSize, const QSize& theRequestedSize) override;

  //! The theme applied to an image already loaded (the provider's pixel rule).
  static QImage Colorize(const QImage& theImage, Theme theTheme);

  //! Registers the compiled-in ":/icons/" and ":/images/" (done by the
  //! constructors of the providers and the scale controller; for code that
  //! reads them before either exists).
  static void InitResources();

private:
  Theme myTheme;
};

#endif
