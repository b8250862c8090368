// The message log saved from the item's message model: success with its
// toast, paths outside ASCII, folders that do not exist, and an item whose
// QML engine holds no message model.

#include "CmdTestItem.h"
#include "../ImportExport/ImportExportTestTools.h"

#include <CmdSaveLogFile.h>
#include <MsgModel.h>
#include <MsgPrinter.h>

#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>

namespace
{
  struct CmdSaveLogFileTest : public ::testing::Test
  {
    CmdTest::CmdTestItem myItem{false};
    QQmlEngine myEngine;
    MsgModel myModel;
    IETest::TempDir myDir;
    QStringList myToasts;

    void SetUp() override
    {
      QQmlEngine::setContextForObject(&myItem.Quick, myEngine.rootContext());
      QObject::connect(MsgPrinter::Instance()->Model(), &MsgModel::toastMessagePushed, &myEngine,
                       [this](QString theText) { myToasts << theText; });
    }

    void publish() { myEngine.rootContext()->setContextProperty(MsgModel::THE_PROPERTY_NAME, &myModel); }

    int run(const TCollection_AsciiString& thePath)
    {
      quorvane::handle<CmdSaveLogFile> aCmd = new CmdSaveLogFile(&myItem, thePath);
      return aCmd->Perform();
    }
  };
} // namespace

TEST_F(CmdSaveLogFileTest, Outcomes)
{
  publish();
  const struct
  {
    const char* Name;
    std::string File; //!< below the test folder
    int Result;
  } THE_CASES[] = {
    {"plain path", "messages.log", 0},
    {"path outside ASCII", "\xD0\xB6\xD1\x83\xD1\x80\xD0\xBD\xD0\xB0\xD0\xBB \xE2\x84\x96 1.log", 0},
    {"missing folder", "gone/messages.log", 1},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    myToasts.clear();
    const TCollection_AsciiString aPath = myDir(aCase.File);
    IETest::MessageRecorder aMessages;
    EXPECT_EQ(aCase.Result, run(aPath));
    const QString aQPath = QString::fromUtf8(aPath.ToCString());
    EXPECT_EQ(aCase.Result == 0, QFile::exists(aQPath));
    if (aCase.Result == 0)
    {
      const std::string aText = std::string("Log file '") + aPath.ToCString() + "' successfully saved";
      EXPECT_EQ(QStringList({QString::fromStdString(aText)}), myToasts);
      EXPECT_EQ(1, aMessages.Count(aText, Message_Info));
      // nothing was logged before: the file is there, empty
      EXPECT_EQ(0, QFile(aQPath).size());
    }
    else
    {
      EXPECT_TRUE(myToasts.isEmpty());
      EXPECT_EQ(1, aMessages.Count(std::string("Log can not be saved to file '") + aPath.ToCString() + "'!",
                                   Message_Fail));
    }
  }
}

TEST_F(CmdSaveLogFileTest, WithoutMessageModel)
{
  IETest::MessageRecorder aMessages;
  EXPECT_EQ(1, run(myDir("messages.log")));
  EXPECT_EQ(1, aMessages.Count("Log can not be saved to file", Message_Fail));
  EXPECT_FALSE(QFile::exists(QString::fromUtf8(myDir("messages.log").ToCString())));
}
