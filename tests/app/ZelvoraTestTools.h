#ifndef ZelvoraTestTools_HeaderFile
#define ZelvoraTestTools_HeaderFile

#include "AppTestTools.h"

#include <Zelvora.h>

#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace ZelvoraTest
{
  //! The application item with the input locale chosen by the test and its
  //! key-binding steps reachable.
  class Item : public Zelvora
  {
  public:
    Item() : myLocale(QLocale::English, QLocale::UnitedStates) {}

    void SetInputLocale(const QLocale& theLocale) { myLocale = theLocale; }

    using Zelvora::addCmdHotKeys;
    using Zelvora::applyKeyboardLayout;
    using Zelvora::UpdateMouseClick;

  protected:
    QLocale inputLocale() const override { return myLocale; }

  private:
    QLocale myLocale;
  };

  //! An item placed in a window that is never shown nor drawn: key and
  //! pointer handling need a window, the view is not needed. The window's
  //! own binding of the render hooks is left out.
  struct WindowedItem
  {
    std::unique_ptr<QQuickWindow> Window;
    std::unique_ptr<ZelvoraTest::Item> Zel;

    explicit WindowedItem(const QRect& theGeometry = QRect(100, 100, 400, 300))
    {
      AppTestTools::ensureApp();
      Window.reset(new QQuickWindow());
      Window->setGeometry(theGeometry);
      Zel.reset(new ZelvoraTest::Item());
      QObject::disconnect(Zel.get(), &QQuickItem::windowChanged, Zel.get(), nullptr);
      Zel->setParentItem(Window->contentItem());
    }

    ~WindowedItem()
    {
      // The item goes first: it leaves the window it was put in.
      Zel.reset();
      Window.reset();
    }
  };
}

#endif
