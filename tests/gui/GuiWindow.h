#ifndef GuiWindow_HeaderFile
#define GuiWindow_HeaderFile

#include <CafShapePrs.h>
#include <DisplayModel.h>
#include <FileFormatModel.h>
#include <FilePropertiesModel.h>
#include <OptionListModelGeneral.h>
#include <OptionListModelVisualization.h>
#include <PersistentSettings.h>
#include <ScaleController.h>
#include <StorageData.h>
#include <TreeItem.h>
#include <TreeModel.h>
#include <TreeSelectionModel.h>
#include <WindowRect.h>
#include <ZelApplicationQt.h>
#include <Zelvora.h>
#include <ZelvoraGui.h>
#include <ZelvoraLoadedItem.h>

#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QStyleHints>
#include <QThread>
#include <QUrl>
#include <QtTest/QTest>

#include <memory>

//! The program's own window (engine, services, "qrc:///main.qml") on the
//! X server the test runs on, without the event loop of its own: a test
//! drives it and waits for its frames.
namespace GuiWindow
{
  //! The application object, on X, with settings in a folder of its own.
  inline void ensureApp()
  {
    if (QCoreApplication::instance() != nullptr)
    {
      return;
    }
    static QTemporaryDir THE_HOME;
    qputenv("HOME", THE_HOME.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("QT_QPA_PLATFORM", "xcb");
    QStandardPaths::setTestModeEnabled(true);
    static int anArgc = 1;
    static char anArg0[] = "test_gui";
    static char* anArgv[] = {anArg0, nullptr};
    new ZelApplicationQt(anArgc, anArgv);
    QCoreApplication::setOrganizationName("Quorvane");
  }

  //! Whether theObject is of the class theClass or of one derived from it, by the names of the meta-objects.
  inline bool isA(const QObject* theObject, const char* theClass)
  {
    for (const QMetaObject* aMeta = theObject != nullptr ? theObject->metaObject() : nullptr; aMeta != nullptr;
         aMeta = aMeta->superClass())
      if (qstrcmp(aMeta->className(), theClass) == 0)
        return true;
    return false;
  }

  //! The items below theItem (itself included) of the class theClass.
  inline void collectItems(QQuickItem* theItem, const char* theClass, QList<QQuickItem*>& theFound)
  {
    if (theItem == nullptr)
      return;
    if (isA(theItem, theClass))
      theFound.append(theItem);
    for (QQuickItem* aChild : theItem->childItems())
      collectItems(aChild, theClass, theFound);
  }

  //! Where the pictures of a run go when ZELVORA_GUI_PICTURES names a folder.
  inline void keepPicture(const QImage& theImage, const QString& theName)
  {
    const QString aFolder = qEnvironmentVariable("ZELVORA_GUI_PICTURES");
    if (!aFolder.isEmpty() && !theImage.isNull())
      theImage.save(aFolder + "/" + theName + ".png");
  }

  //! Triangles of the shape presentations the item's context holds.
  inline uint64_t countTriangles(Zelvora& theItem)
  {
    QMutexLocker aLock(&theItem.ItemMutex());
    uint64_t aNb = 0;
    if (theItem.Context().IsNull())
    {
      return 0;
    }
    AIS_ListOfInteractive anObjects;
    theItem.Context()->ObjectsInside(anObjects);
    for (AIS_ListOfInteractive::Iterator anIter(anObjects); anIter.More(); anIter.Next())
    {
      const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anIter.Value());
      aNb += aPrs.IsNull() ? 0 : aPrs->NbTriangles();
    }
    return aNb;
  }

  //! Pixels of two pictures of one size farther apart than theFuzz (0..255) in a channel.
  inline int countDiffering(const QImage& theFirst, const QImage& theSecond, int theFuzz = 8)
  {
    if (theFirst.size() != theSecond.size())
    {
      return theFirst.width() * theFirst.height();
    }
    const QImage aFirst = theFirst.convertToFormat(QImage::Format_RGB32);
    const QImage aSecond = theSecond.convertToFormat(QImage::Format_RGB32);
    int aNb = 0;
    for (int aY = 0; aY < aFirst.height(); ++aY)
    {
      const QRgb* aRow1 = reinterpret_cast<const QRgb*>(aFirst.constScanLine(aY));
      const QRgb* aRow2 = reinterpret_cast<const QRgb*>(aSecond.constScanLine(aY));
      for (int aX = 0; aX < aFirst.width(); ++aX)
      {
        if (std::abs(qRed(aRow1[aX]) - qRed(aRow2[aX])) > theFuzz
            || std::abs(qGreen(aRow1[aX]) - qGreen(aRow2[aX])) > theFuzz
            || std::abs(qBlue(aRow1[aX]) - qBlue(aRow2[aX])) > theFuzz)
        {
          ++aNb;
        }
      }
    }
    return aNb;
  }

  //! ImageMagick's count of differing pixels ("compare -metric AE -fuzz"), -1 when it cannot tell.
  inline long long judgeDiffering(const QString& theFirst, const QString& theSecond, const QString& theFuzz = "10%")
  {
    QProcess aCompare;
    aCompare.start("compare", {"-metric", "AE", "-fuzz", theFuzz, theFirst, theSecond, "null:"});
    if (!aCompare.waitForFinished(60000) || aCompare.exitCode() > 1)
    {
      return -1;
    }
    bool isNumber = false;
    const QString anOut = QString::fromLatin1(aCompare.readAllStandardError()).trimmed().section(' ', 0, 0);
    const long long aNb = (long long)anOut.toDouble(&isNumber);
    return isNumber ? aNb : -1;
  }

  //! The pixels of theView off the baseline theName.png (judged as judgeDiffering does at its default fuzz); the
  //! baseline is written from theView first when ZELVORA_UPDATE_GUI_BASELINES is set. -1 when a picture could not
  //! be written or read.
  inline long long offBaseline(const QImage& theView, const QString& theName)
  {
    QTemporaryDir aDir;
    const QString aShot = aDir.filePath(theName + ".png");
    if (!theView.save(aShot))
    {
      return -1;
    }
    const QString aBaseline = QString(ZELVORA_GUI_BASELINES) + "/" + theName + ".png";
    if (qEnvironmentVariableIsSet("ZELVORA_UPDATE_GUI_BASELINES"))
    {
      QFile::remove(aBaseline);
      if (!QFile::copy(aShot, aBaseline))
      {
        return -1;
      }
    }
    return judgeDiffering(aShot, aBaseline);
  }

  //! The X server's own picture of the whole screen ("xwd -root" read by ImageMagick); null when it fails.
  inline QImage dumpScreen(const QString& theFolder)
  {
    const QString aXwd = theFolder + "/screen.xwd", aPng = theFolder + "/screen.png";
    QProcess aDump;
    aDump.setStandardOutputFile(aXwd);
    aDump.start("xwd", {"-root", "-silent"});
    if (!aDump.waitForFinished(30000) || aDump.exitCode() != 0)
    {
      return QImage();
    }
    if (QProcess::execute("convert", {"xwd:" + aXwd, aPng}) != 0)
    {
      return QImage();
    }
    return QImage(aPng);
  }

  //! Pixels of theImage inside theRect that stand out from the rectangle's corner pixel (its background) by more
  //! than 64 in a channel: the ink of a text drawn there.
  inline int inkPixels(const QImage& theImage, const QRect& theRect)
  {
    const QRect aRect = theRect.intersected(theImage.rect());
    if (aRect.isEmpty())
      return 0;
    const QRgb aBack = theImage.pixel(aRect.topLeft());
    int aNb = 0;
    for (int aY = aRect.top(); aY <= aRect.bottom(); ++aY)
      for (int aX = aRect.left(); aX <= aRect.right(); ++aX)
      {
        const QRgb aPixel = theImage.pixel(aX, aY);
        if (std::abs(qRed(aPixel) - qRed(aBack)) > 64 || std::abs(qGreen(aPixel) - qGreen(aBack)) > 64
            || std::abs(qBlue(aPixel) - qBlue(aBack)) > 64)
          ++aNb;
      }
    return aNb;
  }

  //! The rows of theMenu, in order (null where a row has no item).
  inline QList<QQuickItem*> menuRows(QObject* theMenu)
  {
    QList<QQuickItem*> aRows;
    const int aNb = theMenu->property("count").toInt();
    for (int aRow = 0; aRow < aNb; ++aRow)
    {
      QQuickItem* anItem = nullptr;
      QMetaObject::invokeMethod(theMenu, "itemAt", Q_RETURN_ARG(QQuickItem*, anItem), Q_ARG(int, aRow));
      aRows.append(anItem);
    }
    return aRows;
  }

  //! The centre of an item in window coordinates.
  inline QPointF centreOf(const QQuickItem* theItem)
  {
    return theItem->mapToScene(QPointF(theItem->width() / 2, theItem->height() / 2));
  }

  //! The window and its services, made as the program's start-up makes them; with theWithOptions also the
  //! option pages, the language controller, the version history and the scale controller, as a full start
  //! publishes them (and the item applies and follows the options).
  class Window
  {
  public:
    explicit Window(bool theWithOptions = false)
    {
      ensureApp();
      Engine.reset(new QQmlApplicationEngine());
      QObject* anOwner = QCoreApplication::instance();
      myServices.Settings = new PersistentSettings(QCoreApplication::organizationName(),
                                                   QCoreApplication::applicationName(), anOwner);
      myServices.Tree = new TreeModel(anOwner);
      myServices.TreeSelection = new TreeSelectionModel(myServices.Tree, anOwner);
      myServices.Display = new DisplayModel(anOwner);
      ZelvoraGui::SetUpMessages(*myServices.Settings, -1);
      myServices.Storage = &myStorage;
      myServices.FileFormats = &myFormats;
      myServices.FileProperties = &myProperties;
      myServices.Placement = &myPlacement;
      ZelvoraGui::RegisterQmlTypes();
      QRect aStartRect = ZelvoraGui::StartWindowRect(QVariant());
      if (theWithOptions)
      {
        ZelvoraGui::CreateOptionServices(myServices);
        // the item applies the options on its first window only beside the screen's scale, as a full start has it
        myServices.Scale = new ScaleController(anOwner);
        aStartRect = myServices.Scale->AdjustedWindowPosition(aStartRect);
      }
      myPlacement.SetStartRect(aStartRect);
      ZelvoraGui::PublishServices(Engine->rootContext(), myServices, "1.4");
      Root = ZelvoraGui::LoadScene(*Engine, 2, Item);
      if (Root == nullptr || Item == nullptr)
      {
        return;
      }
      QObject::connect(Root, &QQuickWindow::frameSwapped, Root, [this]() { ++myNbFrames; }, Qt::DirectConnection);
      QElapsedTimer aTimer;
      aTimer.start();
      Root->requestActivate();
      while ((!Root->isExposed() || !Root->isActive()) && aTimer.elapsed() < 20000)
      {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      }
      Item->InitAppState(0.0);
      waitFrames(3);
    }

    ~Window()
    {
      if (Root != nullptr)
      {
        Root->close();
        QCoreApplication::processEvents();
      }
      Engine.reset();
    }

    bool IsValid() const { return Root != nullptr && Item != nullptr && Root->isExposed(); }

    TreeModel& Tree() { return *myServices.Tree; }
    TreeSelectionModel& TreeSelection() { return *myServices.TreeSelection; }
    FilePropertiesModel& Properties() { return myProperties; }
    //! The general and visualization option pages; null for a window made without them.
    OptionListModel* GeneralOptions() { return myServices.GeneralOptions; }
    OptionListModel* VisOptions() { return myServices.VisOptions; }

    //! Waits until theNb more frames were shown (the window asked to draw), false after theLimitMs.
    bool waitFrames(int theNb, int theLimitMs = 5000)
    {
      const int aTarget = myNbFrames + theNb;
      QElapsedTimer aTimer;
      aTimer.start();
      while (myNbFrames < aTarget && aTimer.elapsed() < theLimitMs)
      {
        Item->update();
        Root->update();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      }
      return myNbFrames >= aTarget;
    }

    //! Whether the camera is on its way: an animation of the view (a fit, a projection) has not ended.
    bool isCameraMoving()
    {
      QMutexLocker aLock(&Item->ItemMutex());
      return !Item->ViewAnimation().IsNull() && !Item->ViewAnimation()->IsStopped();
    }

    //! Waits until no task is left, the camera has stopped and two pictures of the view a few frames apart
    //! are the same. Two pictures may agree while a slow animation is still on its way, hence the camera's
    //! own word first.
    QImage settle(int theLimitMs = 60000)
    {
      QElapsedTimer aTimer;
      aTimer.start();
      QImage aPrev;
      while (aTimer.elapsed() < theLimitMs)
      {
        if (!Item->Tasks().IsEmpty())
        {
          aPrev = QImage();
          QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
          continue;
        }
        if (isCameraMoving())
        {
          aPrev = QImage();
          waitFrames(1, 200);
          continue;
        }
        waitFrames(2);
        const QImage aView = grabView();
        if (!aPrev.isNull() && Item->Tasks().IsEmpty() && !isCameraMoving() && countDiffering(aPrev, aView, 0) == 0)
        {
          return aView;
        }
        aPrev = aView;
      }
      return aPrev;
    }

    //! The item named theName below theItem, searched through the visual children; null when none.
    static QQuickItem* findItem(QQuickItem* theItem, const QString& theName)
    {
      if (theItem == nullptr || theItem->objectName() == theName)
      {
        return theItem;
      }
      for (QQuickItem* aChild : theItem->childItems())
      {
        if (QQuickItem* aFound = findItem(aChild, theName))
        {
          return aFound;
        }
      }
      return nullptr;
    }

    //! Waits until thePopup (a menu or a dialog) shows, or no longer shows; false after theLimitMs.
    bool waitOpened(QObject* thePopup, bool theIsOpen, int theLimitMs = 5000)
    {
      QElapsedTimer aTimer;
      aTimer.start();
      while (thePopup != nullptr && thePopup->property("opened").toBool() != theIsOpen && aTimer.elapsed() < theLimitMs)
        waitFrames(1, 100);
      waitFrames(2, 1000);
      return thePopup != nullptr && thePopup->property("opened").toBool() == theIsOpen;
    }

    //! The menu bar's entry of theTitle (without its mnemonic mark); null when none.
    QQuickItem* menuBarEntry(const QString& theTitle) const
    {
      QList<QQuickItem*> anEntries;
      collectItems(Root->contentItem(), "QQuickMenuBarItem", anEntries);
      for (QQuickItem* anEntry : anEntries)
        if (anEntry->property("text").toString().remove('&') == theTitle)
          return anEntry;
      return nullptr;
    }

    //! Where the view is seen and takes the mouse (the view's mouse area), in the window's pixels.
    QRect viewRect() const
    {
      const QQuickItem* anArea = findItem(Root->contentItem(), "viewMouseArea");
      if (anArea == nullptr)
      {
        return QRect();
      }
      return anArea->mapRectToScene(QRectF(0, 0, anArea->width(), anArea->height())).toAlignedRect();
    }

    //! The part of the view no panel covers: right of the side panel when it shows.
    QRect openViewRect() const
    {
      QRect aRect = viewRect();
      const QQuickItem* aPanel = findItem(Root->contentItem(), "sidePanel");
      if (aPanel != nullptr && aPanel->isVisible())
      {
        aRect.setLeft(qRound(aPanel->mapToScene(QPointF(aPanel->width(), 0)).x()));
      }
      return aRect;
    }

    //! The 3D view as the window drew it.
    QImage grabView() { return Root->grabWindow().copy(viewRect()); }

    //! The 3D view as the X server holds it.
    QImage dumpView(const QString& theFolder)
    {
      const QImage aScreen = dumpScreen(theFolder);
      return aScreen.isNull() ? aScreen : aScreen.copy(viewRect().translated(Root->position()));
    }

    //! A file through the menu's road (the file dialog's slot); false when no report came.
    bool openFile(const QString& thePath)
    {
      QSignalSpy aDone(Item, &Zelvora::importFinished);
      Item->OnFileImport(thePath);
      return waitImport(aDone);
    }

    //! Files dropped on the view, as a file manager drops them.
    bool dropFiles(const QStringList& thePaths)
    {
      QSignalSpy aDone(Item, &Zelvora::importFinished);
      QMimeData aMime;
      QList<QUrl> anUrls;
      for (const QString& aPath : thePaths)
      {
        anUrls.append(QUrl::fromLocalFile(aPath));
      }
      aMime.setUrls(anUrls);
      const QPoint aPos = viewRect().center();
      QDragEnterEvent anEnter(aPos, Qt::CopyAction, &aMime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(Root, &anEnter);
      QDragMoveEvent aMove(aPos, Qt::CopyAction, &aMime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(Root, &aMove);
      QDropEvent aDrop(aPos, Qt::CopyAction, &aMime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(Root, &aDrop);
      return waitImport(aDone);
    }

    //! A mouse event at thePos of the window, as the X server would give it.
    void mouse(QEvent::Type theType, const QPointF& thePos, Qt::MouseButton theButton, Qt::MouseButtons theButtons,
               Qt::KeyboardModifiers theModifiers = Qt::NoModifier)
    {
      QMouseEvent anEvent(theType, thePos, thePos, Root->mapToGlobal(thePos.toPoint()), theButton, theButtons,
                          theModifiers);
      if (theType == QEvent::MouseButtonPress || theType == QEvent::MouseButtonRelease)
        myLastButton.start();
      QCoreApplication::sendEvent(Root, &anEvent);
      waitFrames(1, 2000);
    }

    //! Waits until a click now would be a click of its own, not the second of a double click with the last one.
    void waitPastDoubleClick()
    {
      const qint64 aLeft = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100
                         - (myLastButton.isValid() ? myLastButton.elapsed() : qint64(1) << 40);
      if (aLeft > 0)
        QThread::msleep(static_cast<unsigned long>(aLeft));
    }

    //! A press, theNbSteps moves and a release of theButton from theFrom to theTo.
    void drag(const QPointF& theFrom, const QPointF& theTo, Qt::MouseButton theButton,
              Qt::KeyboardModifiers theModifiers = Qt::NoModifier, int theNbSteps = 10)
    {
      mouse(QEvent::MouseButtonPress, theFrom, theButton, theButton, theModifiers);
      for (int aStep = 1; aStep <= theNbSteps; ++aStep)
      {
        mouse(QEvent::MouseMove, theFrom + (theTo - theFrom) * double(aStep) / theNbSteps, Qt::NoButton, theButton,
              theModifiers);
      }
      mouse(QEvent::MouseButtonRelease, theTo, theButton, Qt::NoButton, theModifiers);
    }

    void click(const QPointF& thePos, Qt::KeyboardModifiers theModifiers = Qt::NoModifier)
    {
      mouse(QEvent::MouseButtonPress, thePos, Qt::LeftButton, Qt::LeftButton, theModifiers);
      mouse(QEvent::MouseButtonRelease, thePos, Qt::LeftButton, Qt::NoButton, theModifiers);
    }

    //! Two clicks as the X server gives them, without waiting for frames between them: a frame on a
    //! software rasteriser can outlast the double-click interval.
    void doubleClick(const QPointF& thePos)
    {
      const std::pair<QEvent::Type, Qt::MouseButtons> THE_EVENTS[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton},    {QEvent::MouseButtonRelease, Qt::NoButton},
        {QEvent::MouseButtonPress, Qt::LeftButton},    {QEvent::MouseButtonDblClick, Qt::LeftButton},
        {QEvent::MouseButtonRelease, Qt::NoButton}};
      for (const auto& anEvent : THE_EVENTS)
      {
        myLastButton.start();
        QMouseEvent aMouse(anEvent.first, thePos, thePos, Root->mapToGlobal(thePos.toPoint()), Qt::LeftButton,
                           anEvent.second, Qt::NoModifier);
        QCoreApplication::sendEvent(Root, &aMouse);
        QCoreApplication::processEvents();
      }
      waitFrames(1, 2000);
    }

    //! A key pressed and released on the window, its modifier keys pressed before and released after, on the
    //! road the platform's events take: through the window system interface, where the window's shortcuts
    //! (menu mnemonics among them) see a key before the focused item does.
    void key(int theKey, Qt::KeyboardModifiers theModifiers = Qt::NoModifier)
    {
      QTest::keyPress(Root, Qt::Key(theKey), theModifiers);
      // held over a few frames, as a hand holds it: the view reads held keys when it draws
      waitFrames(3, 2000);
      QTest::keyRelease(Root, Qt::Key(theKey), theModifiers);
      waitFrames(1, 2000);
    }

    //! A point of the view no panel covers, in window coordinates, theX and theY in 0..1 of its width and height.
    QPointF inView(double theX, double theY) const
    {
      const QRect aRect = openViewRect();
      return QPointF(aRect.left() + theX * aRect.width(), aRect.top() + theY * aRect.height());
    }

    //! The window's message box on a file that was not read; null when the scene has none.
    QObject* errorDialog() const { return Root->findChild<QObject*>("fileErrorDialog"); }

    //! The text of the message box.
    QString errorText() const { return itemText("fileErrorText"); }

    //! The "text" of the object named theName; empty when there is none.
    QString itemText(const char* theName) const
    {
      const QObject* aText = Root->findChild<QObject*>(theName);
      return aText != nullptr ? aText->property("text").toString() : QString();
    }

    //! Waits until the message box shows, false after theLimitMs.
    bool waitErrorDialog(int theLimitMs = 10000) { return waitDialog("fileErrorDialog", theLimitMs); }

    //! Waits until the dialog named theName shows, false after theLimitMs.
    bool waitDialog(const char* theName, int theLimitMs = 10000)
    {
      QElapsedTimer aTimer;
      aTimer.start();
      while (aTimer.elapsed() < theLimitMs)
      {
        const QObject* aDialog = Root->findChild<QObject*>(theName);
        if (aDialog != nullptr && aDialog->property("opened").toBool())
        {
          return true;
        }
        waitFrames(1, 200);
      }
      return false;
    }

    QStringList leaves() const
    {
      QStringList aLeaves;
      ZelvoraLoaded::LoadedItem::collectLeaves(myServices.Tree->rootItem(), aLeaves);
      return aLeaves;
    }

    std::unique_ptr<QQmlApplicationEngine> Engine;
    QQuickWindow* Root = nullptr;
    Zelvora* Item = nullptr;

  private:
    bool waitImport(QSignalSpy& theDone)
    {
      QElapsedTimer aTimer;
      aTimer.start();
      while (theDone.count() == 0 && aTimer.elapsed() < 120000)
      {
        waitFrames(1, 200);
      }
      return theDone.count() > 0;
    }

    StorageData myStorage;
    WindowRect myPlacement;
    FileFormatModel myFormats;
    FilePropertiesModel myProperties;
    ZelvoraGui::Services myServices;
    int myNbFrames = 0;
    QElapsedTimer myLastButton; //!< since the last press or release of a button this window was given
  };
} // namespace GuiWindow

#endif
