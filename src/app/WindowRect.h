#ifndef WindowRect_HeaderFile
#define WindowRect_HeaderFile

#include <QObject>
#include <QRect>

//! Tracks the main window's rectangle for saving. Qt reports the position
//! and size of a window being maximized before its new visibility, so each
//! change made while windowed keeps the old value in the previous
//! rectangle, and leaving the windowed state restores the windowed
//! rectangle from it. Published to QML as "rootWindowPlacement".
class WindowRect : public QObject
{
  Q_OBJECT
public:
  //! The root-context property name, "rootWindowPlacement".
  static const char* THE_PROPERTY_NAME;

  //! All rectangles null (0, 0, -1, -1), visibility 2 (windowed).
  WindowRect() : myVisibility(2) {}

  //! All three rectangles become theRect; the visibility stays.
  void SetStartRect(const QRect& theRect);

  QRect lastRect() const { return myLast; }
  QRect previousRect() const { return myPrevious; }
  int lastVisibility() const { return myVisibility; }

  //! The windowed rectangle (what is saved as "windowPosition").
  Q_INVOKABLE QRect windowed() const { return myWindowed; }

  //! While windowed (2), the windowed rectangle takes the last one.
  Q_INVOKABLE void updateWindowed();

  //! While windowed and theVis is not 2, the windowed rectangle takes the
  //! previous one; then the visibility becomes theVis.
  Q_INVOKABLE void updateLastVisibility(int theVis);

  //! While windowed, the previous rectangle moves to the last one's left
  //! edge (width kept); then the last one moves to theValue (width kept).
  Q_INVOKABLE void updateLastX(int theValue);

  //! As updateLastX with top edges.
  Q_INVOKABLE void updateLastY(int theValue);

  //! While windowed, the previous rectangle takes the last one's width
  //! (left kept); then the last one's width becomes theValue (left kept:
  //! right = left + theValue - 1).
  Q_INVOKABLE void updateLastWidth(int theValue);

  //! As updateLastWidth with heights and top edges.
  Q_INVOKABLE void updateLastHeight(int theValue);

private:
  QRect myWindowed;
  QRect myLast;
  QRect myPrevious;
  int myVisibility;
};

#endif
