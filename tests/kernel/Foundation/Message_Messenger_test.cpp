#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
  struct Received
  {
    std::string Text;
    int Gravity;
    bool Eol;
    char Overload; // 'E' extended, 'C' C string, 'A' ASCII string
  };

  //! Keeps what passes its trace level, noting which overload received it.
  class RecordingPrinter : public Message_Printer
  {
    QRV_DEFINE_RTTI(RecordingPrinter, Message_Printer)
  public:
    explicit RecordingPrinter(const Message_Gravity theLevel) { SetTraceLevel(theLevel); }

    void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
              const Standard_Boolean theToPutEol = Standard_True) const override
    {
      record(TCollection_AsciiString(theString).ToCString(), theGravity, theToPutEol, 'E');
    }
    void Send(const Standard_CString theString, const Message_Gravity theGravity,
              const Standard_Boolean theToPutEol = Standard_True) const override
    {
      record(theString, theGravity, theToPutEol, 'C');
    }
    void Send(const TCollection_AsciiString& theString, const Message_Gravity theGravity,
              const Standard_Boolean theToPutEol = Standard_True) const override
    {
      record(theString.ToCString(), theGravity, theToPutEol, 'A');
    }

    std::vector<Received> Messages() const
    {
      std::lock_guard<std::mutex> aLock(myMutex);
      return myMessages;
    }

  private:
    void record(const char* theText, const Message_Gravity theGravity, const bool theEol, const char theOverload) const
    {
      if (!isShown(theGravity))
        return;
      std::lock_guard<std::mutex> aLock(myMutex);
      myMessages.push_back({ theText, static_cast<int>(theGravity), theEol, theOverload });
    }

    mutable std::mutex myMutex;
    mutable std::vector<Received> myMessages;
  };

  class DerivedPrinter : public RecordingPrinter
  {
    QRV_DEFINE_RTTI(DerivedPrinter, RecordingPrinter)
  public:
    using RecordingPrinter::RecordingPrinter;
  };

  //! Implements only the required overload: the others must reach it converted.
  class ExtendedOnlyPrinter : public Message_Printer
  {
    QRV_DEFINE_RTTI(ExtendedOnlyPrinter, Message_Printer)
  public:
    using Message_Printer::Send;
    void Send(const TCollection_ExtendedString& theString, const Message_Gravity,
              const Standard_Boolean = Standard_True) const override
    {
      Texts.push_back(theString);
    }
    mutable std::vector<TCollection_ExtendedString> Texts;
  };
}

TEST(MessageMessenger, GravityValues)
{
  EXPECT_EQ(Message_Trace, 0);
  EXPECT_EQ(Message_Info, 1);
  EXPECT_EQ(Message_Warning, 2);
  EXPECT_EQ(Message_Alarm, 3);
  EXPECT_EQ(Message_Fail, 4);
}

TEST(MessageMessenger, DispatchFollowsEachPrinterTraceLevel)
{
  struct Case
  {
    const char* Name;
    int Gravity;
    bool ToTrace; // printer at Message_Trace
    bool ToInfo;  // printer at Message_Info (the default level)
    bool ToFail;  // printer at Message_Fail
  };
  const Case THE_CASES[] = {
    { "trace",            Message_Trace,   true,  false, false },
    { "info",             Message_Info,    true,  true,  false },
    { "warning",          Message_Warning, true,  true,  false },
    { "alarm",            Message_Alarm,   true,  true,  false },
    { "fail",             Message_Fail,    true,  true,  true  },
    { "negative",         -1,              false, false, false },
    { "above the list",   7,               true,  true,  true  },
  };

  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<RecordingPrinter> aTrace = new RecordingPrinter(Message_Trace);
    quorvane::handle<RecordingPrinter> anInfo = new RecordingPrinter(Message_Info);
    quorvane::handle<RecordingPrinter> aFail = new RecordingPrinter(Message_Fail);
    quorvane::handle<Message_Messenger> aMessenger = new Message_Messenger(aTrace);
    aMessenger->AddPrinter(anInfo);
    aMessenger->AddPrinter(aFail);

    const Message_Gravity aGravity = static_cast<Message_Gravity>(aCase.Gravity);
    aMessenger->Send("c-string", aGravity);
    aMessenger->Send(TCollection_AsciiString("ascii"), aGravity, Standard_False);
    aMessenger->Send(TCollection_ExtendedString("extended"), aGravity);

    const std::pair<quorvane::handle<RecordingPrinter>, bool> aPrinters[] = {
      { aTrace, aCase.ToTrace }, { anInfo, aCase.ToInfo }, { aFail, aCase.ToFail } };
    for (const auto& aPrinter : aPrinters)
    {
      const std::vector<Received> aGot = aPrinter.first->Messages();
      if (!aPrinter.second)
      {
        EXPECT_TRUE(aGot.empty());
        continue;
      }
      ASSERT_EQ(aGot.size(), 3u);
      EXPECT_EQ(aGot[0].Text, "c-string");
      EXPECT_EQ(aGot[0].Overload, 'C');
      EXPECT_TRUE(aGot[0].Eol);
      EXPECT_EQ(aGot[1].Text, "ascii");
      EXPECT_EQ(aGot[1].Overload, 'A');
      EXPECT_FALSE(aGot[1].Eol);
      EXPECT_EQ(aGot[2].Text, "extended");
      EXPECT_EQ(aGot[2].Overload, 'E');
      for (const Received& aMsg : aGot)
        EXPECT_EQ(aMsg.Gravity, aCase.Gravity);
    }
  }
}

TEST(MessageMessenger, DefaultGravityIsWarning)
{
  quorvane::handle<RecordingPrinter> aPrinter = new RecordingPrinter(Message_Trace);
  Message_Messenger aMessenger(aPrinter);
  aMessenger.Send("x");
  ASSERT_EQ(aPrinter->Messages().size(), 1u);
  EXPECT_EQ(aPrinter->Messages()[0].Gravity, Message_Warning);
}

TEST(MessageMessenger, BaseOverloadsConvertUtf8)
{
  quorvane::handle<ExtendedOnlyPrinter> aPrinter = new ExtendedOnlyPrinter();
  Message_Messenger aMessenger(aPrinter);
  const char* aText = "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80"; // "Größe € 😀"
  aMessenger.Send(aText, Message_Info);
  aMessenger.Send(TCollection_AsciiString(aText), Message_Info);
  ASSERT_EQ(aPrinter->Texts.size(), 2u);
  for (const TCollection_ExtendedString& aGot : aPrinter->Texts)
  {
    // Ö, ß, €, and a surrogate pair for the emoji.
    EXPECT_EQ(aGot.Length(), 10);
    EXPECT_STREQ(TCollection_AsciiString(aGot).ToCString(), aText);
  }
}

TEST(MessageMessenger, PrinterListEditing)
{
  quorvane::handle<RecordingPrinter> aFirst = new RecordingPrinter(Message_Info);
  quorvane::handle<DerivedPrinter> aSecond = new DerivedPrinter(Message_Info);
  quorvane::handle<ExtendedOnlyPrinter> aThird = new ExtendedOnlyPrinter();

  quorvane::handle<Message_Messenger> aMessenger = new Message_Messenger();
  ASSERT_EQ(aMessenger->Printers().Length(), 1);
  EXPECT_TRUE(aMessenger->Printers().Value(1)->IsKind(QRV_TYPE(Message_PrinterOStream)));

  EXPECT_TRUE(aMessenger->AddPrinter(aFirst));
  EXPECT_FALSE(aMessenger->AddPrinter(aFirst)) << "a printer is listed once";
  EXPECT_FALSE(aMessenger->AddPrinter(quorvane::handle<Message_Printer>()));
  EXPECT_TRUE(aMessenger->AddPrinter(aSecond));
  EXPECT_TRUE(aMessenger->AddPrinter(aThird));
  EXPECT_EQ(aMessenger->Printers().Length(), 4);

  // Removing by type takes derived printers too, and nothing else.
  EXPECT_EQ(aMessenger->RemovePrinters(QRV_TYPE(RecordingPrinter)), 2);
  EXPECT_EQ(aMessenger->RemovePrinters(QRV_TYPE(RecordingPrinter)), 0);
  EXPECT_EQ(aMessenger->RemovePrinters(QRV_TYPE(Message_PrinterOStream)), 1);
  ASSERT_EQ(aMessenger->Printers().Length(), 1);
  EXPECT_EQ(aMessenger->Printers().Value(1), aThird);

  EXPECT_FALSE(aMessenger->RemovePrinter(aFirst));
  EXPECT_TRUE(aMessenger->RemovePrinter(aThird));
  EXPECT_EQ(aMessenger->Printers().Length(), 0);
  aMessenger->Send("nobody listens", Message_Fail);
}

TEST(MessageMessenger, DefaultMessengerIsOneSharedObject)
{
  const quorvane::handle<Message_Messenger>& aDefault = Message::DefaultMessenger();
  ASSERT_FALSE(aDefault.IsNull());
  EXPECT_EQ(aDefault, Message::DefaultMessenger());
  Standard_Integer aNbConsole = 0;
  for (Standard_Integer anIndex = 1; anIndex <= aDefault->Printers().Length(); ++anIndex)
  {
    if (aDefault->Printers().Value(anIndex)->IsKind(QRV_TYPE(Message_PrinterOStream)))
      ++aNbConsole;
  }
  EXPECT_EQ(aNbConsole, 1);
}

namespace
{
  //! On its first message removes itself and reports to the same messenger.
  class SelfRemovingPrinter : public Message_Printer
  {
  public:
    using Message_Printer::Send;
    explicit SelfRemovingPrinter(Message_Messenger* theMessenger) : myMessenger(theMessenger) {}
    void Send(const TCollection_ExtendedString&, const Message_Gravity, const Standard_Boolean = Standard_True) const override
    {
      ++NbReceived;
      if (myMessenger != nullptr)
      {
        Message_Messenger* aMessenger = myMessenger;
        myMessenger = nullptr;
        aMessenger->RemovePrinter(this);
        aMessenger->Send("printer removed", Message_Info);
      }
    }
    mutable int NbReceived = 0;
  private:
    mutable Message_Messenger* myMessenger;
  };
}

TEST(MessageMessenger, PrinterMaySendAndEditFromInsideSend)
{
  quorvane::handle<Message_Messenger> aMessenger = new Message_Messenger(new RecordingPrinter(Message_Trace));
  quorvane::handle<RecordingPrinter> aWatcher = quorvane::handle<RecordingPrinter>::DownCast(aMessenger->Printers().Value(1));
  quorvane::handle<SelfRemovingPrinter> aSelf = new SelfRemovingPrinter(aMessenger.get());
  aMessenger->AddPrinter(aSelf);

  aMessenger->Send("first", Message_Info);
  aMessenger->Send("second", Message_Info);

  EXPECT_EQ(aSelf->NbReceived, 1);
  EXPECT_EQ(aMessenger->Printers().Length(), 1);
  const std::vector<Received> aGot = aWatcher->Messages();
  ASSERT_EQ(aGot.size(), 3u);
  EXPECT_EQ(aGot[0].Text, "first");
  EXPECT_EQ(aGot[1].Text, "printer removed");
  EXPECT_EQ(aGot[2].Text, "second");
}

TEST(MessageMessenger, ConcurrentSendsWhilePrintersChange)
{
  quorvane::handle<RecordingPrinter> aKeeper = new RecordingPrinter(Message_Trace);
  quorvane::handle<Message_Messenger> aMessenger = new Message_Messenger(aKeeper);

  const int aNbThreads = 4;
  const int aNbPerThread = 2000;
  std::atomic<bool> isSending(true);
  std::thread anEditor([&]() {
    while (isSending.load())
    {
      quorvane::handle<RecordingPrinter> aTemp = new RecordingPrinter(Message_Trace);
      aMessenger->AddPrinter(aTemp);
      aMessenger->RemovePrinters(QRV_TYPE(DerivedPrinter));
      aMessenger->RemovePrinter(aTemp);
    }
  });
  std::vector<std::thread> aSenders;
  for (int aThread = 0; aThread < aNbThreads; ++aThread)
  {
    aSenders.emplace_back([&, aThread]() {
      for (int anIter = 0; anIter < aNbPerThread; ++anIter)
        aMessenger->Send(TCollection_AsciiString(aThread), Message_Info);
    });
  }
  for (std::thread& aSender : aSenders)
    aSender.join();
  isSending = false;
  anEditor.join();

  const std::vector<Received> aGot = aKeeper->Messages();
  ASSERT_EQ(aGot.size(), static_cast<std::size_t>(aNbThreads * aNbPerThread));
  std::vector<int> aPerThread(aNbThreads, 0);
  for (const Received& aMsg : aGot)
    ++aPerThread[std::stoi(aMsg.Text)];
  for (int aCount : aPerThread)
    EXPECT_EQ(aCount, aNbPerThread);
}

namespace
{
  std::string readFile(const std::string& thePath)
  {
    std::ifstream aFile(thePath, std::ios::binary);
    std::stringstream aStream;
    aStream << aFile.rdbuf();
    return aStream.str();
  }
}

TEST(MessagePrinterOStream, WritesFileAboveTraceLevel)
{
  const std::string aPath = ::testing::TempDir() + "message_printer_ostream.log";
  std::remove(aPath.c_str());
  {
    quorvane::handle<Message_PrinterOStream> aPrinter = new Message_PrinterOStream(aPath.c_str(), Standard_False, Message_Warning);
    EXPECT_TRUE(aPrinter->IsFile());
    Message_Messenger aMessenger(aPrinter);
    aMessenger.Send("dropped info", Message_Info);
    aMessenger.Send("part ", Message_Warning, Standard_False);
    aMessenger.Send(TCollection_AsciiString("joined"), Message_Fail);
    aMessenger.Send(TCollection_ExtendedString("\xC3\xA9t\xC3\xA9", Standard_True), Message_Alarm);
  }
  EXPECT_EQ(readFile(aPath), "part joined\n\xC3\xA9t\xC3\xA9\n");

  {
    Message_PrinterOStream anAppender(aPath.c_str(), Standard_True);
    anAppender.Send("more", Message_Info);
    anAppender.Send("gone", Message_Trace);
    anAppender.Close();
    EXPECT_FALSE(anAppender.IsFile());
  }
  EXPECT_EQ(readFile(aPath), "part joined\n\xC3\xA9t\xC3\xA9\nmore\n");

  {
    Message_PrinterOStream aReplacer(aPath.c_str(), Standard_False);
    aReplacer.Send("fresh", Message_Info);
  }
  EXPECT_EQ(readFile(aPath), "fresh\n");
  std::remove(aPath.c_str());
}

TEST(MessagePrinterOStream, StandardStreamsAndUnwritablePath)
{
  Message_PrinterOStream aDefault;
  EXPECT_EQ(&aDefault.GetStream(), &std::cout);
  EXPECT_EQ(aDefault.GetTraceLevel(), Message_Info);
  Message_PrinterOStream anErr("cerr", Standard_False, Message_Trace);
  EXPECT_EQ(&anErr.GetStream(), &std::cerr);
  EXPECT_EQ(anErr.GetTraceLevel(), Message_Trace);
  Message_PrinterOStream anOut("cout", Standard_True);
  EXPECT_EQ(&anOut.GetStream(), &std::cout);

  ::testing::internal::CaptureStderr();
  Message_PrinterOStream aBad("/nonexistent-folder/x/y.log", Standard_False);
  const std::string anError = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(aBad.IsFile());
  EXPECT_EQ(&aBad.GetStream(), &std::cout);
  EXPECT_NE(anError.find("/nonexistent-folder/x/y.log"), std::string::npos);
}
