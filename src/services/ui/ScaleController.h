#ifndef ScaleController_HeaderFile
#define ScaleController_HeaderFile

#include <QObject>
#include <QRect>
#include <QString>

class QScreen;

//! The screen's device pixel ratio rounded to one decimal, the icon size
//! buckets and image densities that follow from it, and a restored window
//! rectangle moved onto a screen.
class ScaleController : public QObject
{
  Q_OBJECT
public:
  //! "scaleController"
  static const char* THE_PROPERTY_NAME;

  explicit ScaleController(QObject* theParent = nullptr);

  //! theRect unchanged when its centre (computed without overflow) lies on
  //! a screen, edges included; else moved to the primary screen's available
  //! top-left + (256, 256). Takes the ratio of that screen. With no screen
  //! at all the rectangle and the ratio stay as they are.
  Q_INVOKABLE QRect AdjustedWindowPosition(QRect theRect);

  Q_INVOKABLE double scaleRatio() const { return myScaleRatio; }
  Q_INVOKABLE double scaleRatioDp() const { return myScaleRatioDp; }
  //! "@100", "@150", "@200" or "@300".
  Q_INVOKABLE QString scaleRatioName() const { return myScaleName; }

  Q_INVOKABLE QString iconPath16(QString theIconName) const { return iconPath(theIconName, 16); }
  Q_INVOKABLE QString iconPath32(QString theIconName) const { return iconPath(theIconName, 32); }
  Q_INVOKABLE QString iconPath16(QString theTheme, QString theIconName) const { return iconPath(theTheme, theIconName, 16); }
  Q_INVOKABLE QString iconPath32(QString theTheme, QString theIconName) const { return iconPath(theTheme, theIconName, 32); }
  //! "image://icons/<name>_<bucket>px.png"
  Q_INVOKABLE QString iconPath(QString theIconName, int theBaseHeightPx) const;
  //! "image://icons-<theme>/<name>_<bucket>px.png"
  Q_INVOKABLE QString iconPath(QString theTheme, QString theIconName, int theBaseHeightPx) const;
  //! "qrc:///images/<name><scale name>.png"
  Q_INVOKABLE QString imagePath(QString theIconName) const;
  Q_INVOKABLE int iconScaledSize16() const { return iconScaledSize(16); }
  Q_INVOKABLE int iconScaledSize32() const { return iconScaledSize(32); }
  //! The icon file size for theBaseHeightPx at the ratio: 16, 24, 32, 48, 64 or 96.
  Q_INVOKABLE int iconScaledSize(int theBaseHeightPx) const;

  //! Takes the screen's rounded ratio; false for no screen or an equal ratio.
  bool initRatio(QScreen* theScreen);

  //! initRatio's rule on a bare device pixel ratio (for screens that do not exist).
  bool initRatio(double theDevicePixelRatio);

private:
  double myScaleRatio;
  double myScaleRatioDp;
  QString myScaleName;
};

#endif
