// Files that cannot be read, opened in the program's own window over a model
// already shown: a message box names the file, the model stays drawn and
// listed, and the window goes on opening files.
#include "GuiWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
  //! Writes theBytes to thePath; false when it cannot.
  bool writeFile(const QString& thePath, const QByteArray& theBytes)
  {
    QFile aFile(thePath);
    return aFile.open(QIODevice::WriteOnly) && aFile.write(theBytes) == theBytes.size();
  }

  QByteArray readFile(const QString& thePath)
  {
    QFile aFile(thePath);
    return aFile.open(QIODevice::ReadOnly) ? aFile.readAll() : QByteArray();
  }

  struct BadCase
  {
    const char* Name;
    //! Makes the input in theFolder and gives its path (the samples' own files are given as they are).
    std::function<QString(const QString& theFolder)> Make;
  };

  const std::vector<BadCase>& badCases()
  {
    static const std::vector<BadCase> THE_CASES = {
      // cut inside its header (cut later, the triangles present are read, with a warning)
      {"truncated binary STL",
       [](const QString& theFolder) {
         const QByteArray aWhole = readFile(QString(ZELVORA_SAMPLES) + "/stl/Spider_binary.stl");
         const QString aPath = theFolder + "/spider_cut.stl";
         return aWhole.size() > 2000 && writeFile(aPath, aWhole.left(60)) ? aPath : QString();
       }},
      {"random bytes named .obj",
       [](const QString& theFolder) {
         QByteArray aBytes(4096, '\0');
         QRandomGenerator aRandom(27);
         for (char& aByte : aBytes)
           aByte = char(aRandom.bounded(256));
         const QString aPath = theFolder + "/noise.obj";
         return writeFile(aPath, aBytes) ? aPath : QString();
       }},
      {"binary STL without triangles",
       [](const QString&) { return QString(ZELVORA_SAMPLES) + "/stl/stl_empty_bin.stl"; }},
      {"unsupported extension",
       [](const QString& theFolder) {
         const QString aPath = theFolder + "/notes.qzx";
         return writeFile(aPath, "a few words that no reader takes for a model\n") ? aPath : QString();
       }},
      {"missing file", [](const QString& theFolder) { return theFolder + "/no such model.stl"; }},
      {"empty folder",
       [](const QString& theFolder) {
         const QString aPath = theFolder + "/empty";
         return QDir().mkpath(aPath) ? aPath : QString();
       }},
    };
    return THE_CASES;
  }
} // namespace

TEST(GuiBadInputTest, MessageBoxNamesTheFileAndTheModelStays)
{
  GuiWindow::Window aWin;
  ASSERT_TRUE(aWin.IsValid()) << "the window did not show";
  const QString aGood = QString(ZELVORA_SAMPLES) + "/stl/20mm-xyz-cube.stl";
  ASSERT_TRUE(aWin.openFile(aGood));
  const QImage aShown = aWin.settle();
  const QStringList aLeaves = aWin.leaves();
  ASSERT_FALSE(aLeaves.isEmpty());
  QTemporaryDir aTmp;

  for (const BadCase& aCase : badCases())
  {
    const QString aPath = aCase.Make(aTmp.path());
    ASSERT_FALSE(aPath.isEmpty()) << aCase.Name << ": the input could not be made";
    aWin.Item->OnFileImport(aPath);
    ASSERT_TRUE(aWin.waitErrorDialog()) << aCase.Name << ": no message box";
    const QString aText = aWin.errorText();
    EXPECT_TRUE(aText.contains(QFileInfo(aPath).fileName())) << aCase.Name << ": " << aText.toStdString();
    EXPECT_FALSE(aText.section("\n\n", 1).trimmed().isEmpty()) << aCase.Name << ": no reason given";
    QMetaObject::invokeMethod(aWin.errorDialog(), "close");

    // what was open stays, drawn and listed
    const QImage aView = aWin.settle();
    EXPECT_LT(GuiWindow::countDiffering(aView, aShown), aShown.width() * aShown.height() / 200)
      << aCase.Name << ": the model is no longer drawn as before";
    EXPECT_EQ(QFileInfo(aWin.Item->openedFile()).canonicalFilePath(), QFileInfo(aGood).canonicalFilePath())
      << aCase.Name;
    EXPECT_EQ(aWin.leaves(), aLeaves) << aCase.Name;
  }

  // the message log, opened from the status bar, holds the readers' reasons
  QQuickItem* aButton = GuiWindow::Window::findItem(aWin.Root->contentItem(), "messagesButton");
  QQuickItem* aPanel = GuiWindow::Window::findItem(aWin.Root->contentItem(), "messagePanel");
  QQuickItem* aMessages = GuiWindow::Window::findItem(aWin.Root->contentItem(), "messageList");
  ASSERT_TRUE(aButton != nullptr && aPanel != nullptr && aMessages != nullptr);
  EXPECT_FALSE(aPanel->isVisible()) << "the log opens only when asked for";
  aWin.click(aButton->mapToScene(QPointF(aButton->width() / 2, aButton->height() / 2)));
  aWin.waitFrames(2);
  EXPECT_TRUE(aPanel->isVisible());
  EXPECT_GE(aMessages->property("count").toInt(), int(badCases().size()));

  // and the window still opens files
  const QString aNext = QString(ZELVORA_SAMPLES) + "/off/house.off";
  ASSERT_TRUE(aWin.openFile(aNext));
  const QImage aNextView = aWin.settle();
  EXPECT_EQ(QFileInfo(aWin.Item->openedFile()).canonicalFilePath(), QFileInfo(aNext).canonicalFilePath());
  EXPECT_GT(GuiWindow::countDiffering(aNextView, aShown), aShown.width() * aShown.height() / 200);
}

// A file read only in part opens as far as it was read, with a message box
// telling what was lost beside the model.
TEST(GuiBadInputTest, PartialReadShowsTheModelAndTellsWhatWasLost)
{
  GuiWindow::Window aWin;
  ASSERT_TRUE(aWin.IsValid()) << "the window did not show";
  const QImage anEmpty = aWin.settle();
  QTemporaryDir aTmp;
  // cut in the parameters of its last points: two entities are lost, the rest reads
  const QByteArray aWhole = readFile(QString(ZELVORA_SAMPLES) + "/iges/sample_ansys.igs");
  const QString aCut = aTmp.path() + "/ansys_cut.igs";
  ASSERT_TRUE(!aWhole.isEmpty() && writeFile(aCut, aWhole.left(int(aWhole.size() * 0.88))));

  aWin.Item->OnFileImport(aCut);
  ASSERT_TRUE(aWin.waitDialog("partialReadDialog")) << "no message box";
  const QString aText = aWin.itemText("partialReadText");
  EXPECT_TRUE(aText.contains("ansys_cut.igs") && aText.contains("is read only in part") && aText.contains("D5"))
    << aText.toStdString();
  EXPECT_FALSE(aWin.errorDialog()->property("opened").toBool());
  GuiWindow::keepPicture(aWin.Root->grabWindow(), "partial_read_message_box");
  QMetaObject::invokeMethod(aWin.Root->findChild<QObject*>("partialReadDialog"), "close");

  const QImage aView = aWin.settle();
  EXPECT_EQ(QFileInfo(aWin.Item->openedFile()).canonicalFilePath(), QFileInfo(aCut).canonicalFilePath());
  EXPECT_FALSE(aWin.leaves().isEmpty());
  EXPECT_GT(GuiWindow::countDiffering(aView, anEmpty), anEmpty.width() * anEmpty.height() / 200)
    << "what was read is not drawn";
}
