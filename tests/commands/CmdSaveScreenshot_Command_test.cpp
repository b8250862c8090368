// The screenshot command of the item: the view's size for sizes below 4,
// the requested size otherwise, the toast on success only, and nothing
// without a view.

#include "CmdTestItem.h"
#include "../ImportExport/ImportExportTestTools.h"

#include <CmdSaveScreenshot.h>
#include <MsgModel.h>
#include <MsgPrinter.h>

#include <QImage>

namespace
{
  struct CmdSaveScreenshotCommandTest : public CmdTest::ItemTest
  {
    IETest::TempDir myDir;
    QStringList myToasts;

    void SetUp() override
    {
      CmdTest::ItemTest::SetUp();
      QObject::connect(MsgPrinter::Instance()->Model(), &MsgModel::toastMessagePushed, &myItem->Quick,
                       [this](QString theText) { myToasts << theText; });
    }

    int run(const TCollection_AsciiString& thePath, int theWidth, int theHeight)
    {
      quorvane::handle<CmdSaveScreenshot> aCmd =
        new CmdSaveScreenshot(myItem.get(), thePath, NCollection_Vec2<int>(theWidth, theHeight));
      return aCmd->Perform();
    }
  };
} // namespace

TEST_F(CmdSaveScreenshotCommandTest, Sizes)
{
  const struct
  {
    int Width, Height;
    int SavedWidth, SavedHeight;
  } THE_CASES[] = {{0, 0, 320, 240}, {3, 100, 320, 240}, {100, 3, 320, 240}, {4, 4, 4, 4}, {200, 50, 200, 50}};
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(std::to_string(aCase.Width) + "x" + std::to_string(aCase.Height));
    myToasts.clear();
    const TCollection_AsciiString aPath = myDir("view.png");
    ASSERT_EQ(0, run(aPath, aCase.Width, aCase.Height));
    const QImage anImage(QString::fromUtf8(aPath.ToCString()));
    EXPECT_EQ(aCase.SavedWidth, anImage.width());
    EXPECT_EQ(aCase.SavedHeight, anImage.height());
    EXPECT_EQ(QStringList({QString("View dumped to the image %1x%2 '%3'")
                             .arg(aCase.SavedWidth)
                             .arg(aCase.SavedHeight)
                             .arg(aPath.ToCString())}),
              myToasts);
  }
}

TEST_F(CmdSaveScreenshotCommandTest, FailureShowsNoToast)
{
  IETest::MessageRecorder aMessages;
  const TCollection_AsciiString aPath = myDir("gone/view.png");
  EXPECT_EQ(1, run(aPath, 0, 0));
  EXPECT_EQ(1, aMessages.Count(std::string("Snapshot can not be saved to file '") + aPath.ToCString() + "'!",
                               Message_Fail));
  EXPECT_TRUE(myToasts.isEmpty());
}

TEST(CmdSaveScreenshotCommand, WithoutAView)
{
  CmdTest::CmdTestItem anItem(false);
  quorvane::handle<CmdSaveScreenshot> aCmd =
    new CmdSaveScreenshot(&anItem, "/tmp/never.png", NCollection_Vec2<int>(0, 0));
  EXPECT_EQ(1, aCmd->Perform());
}
