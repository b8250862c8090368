#include "TaskTestTools.h"

#include <ProgressIndicator.h>
#include <VelkDefaultStyle.h>
#include <ZelDocument.h>
#include <ZelImport.h>
#include <ZelImportExport.h>

#include <Message_ProgressSentry.hxx>
#include <OSD_MemInfo.hxx>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace TaskTestTools;

namespace
{
  //! The percentages an indicator emitted, in order.
  struct Emitted
  {
    std::vector<int> Values;
    explicit Emitted(ProgressIndicator& theIndicator)
    {
      QObject::connect(theIndicator.Connector(), &ProgressQtConnector::updated, theIndicator.Connector(),
                       [this](int thePercent) { Values.push_back(thePercent); }, Qt::DirectConnection);
    }
  };

  int heapMiB()
  {
    return int(OSD_MemInfo().ValueMiB(OSD_MemInfo::MemHeapUsage));
  }
}

TEST(ProgressIndicatorTest, EmitsOncePerWholePercent)
{
  const quorvane::handle<ProgressIndicator> anIndicator = new ProgressIndicator(-1);
  Emitted anEmitted(*anIndicator);
  EXPECT_TRUE(anIndicator->Show(false));  // the first call always emits
  EXPECT_FALSE(anIndicator->Show(false)); // same percentage
  EXPECT_TRUE(anIndicator->Show(true));   // forced
  anIndicator->Increment(0.004);          // still 0 %
  anIndicator->Increment(0.011);          // 1.5 %
  anIndicator->Increment(0.984);          // 99.9 %: never rounded up
  EXPECT_EQ(anEmitted.Values, (std::vector<int>{0, 0, 1, 99}));
}

TEST(ProgressIndicatorTest, EveryPercentOfALongReadOnce)
{
  // The kernel calls Show on every position change: a million steps still
  // reach the GUI as at most one signal per percent, rising.
  const quorvane::handle<ProgressIndicator> anIndicator = new ProgressIndicator(-1);
  Emitted anEmitted(*anIndicator);
  {
    Message_ProgressSentry aScope(anIndicator, "Steps", 0.0, 1000000.0, 1.0);
    for (int aStep = 0; aStep < 1000000; ++aStep)
      aScope.Next();
  }
  std::vector<int> anExpected;
  for (int aPercent = 0; aPercent <= 100; ++aPercent)
    anExpected.push_back(aPercent);
  EXPECT_EQ(anEmitted.Values, anExpected);
}

TEST(ProgressIndicatorTest, UserAbortIsSeenFromEveryThread)
{
  const quorvane::handle<ProgressIndicator> anIndicator = new ProgressIndicator(-1);
  EXPECT_FALSE(anIndicator->UserBreak());
  std::atomic<bool> isSeen{false};
  QThread* aThread = QThread::create([&] {
    QElapsedTimer aTimer;
    aTimer.start();
    while (!anIndicator->UserBreak() && aTimer.elapsed() < 10000)
      QThread::msleep(1);
    isSeen = anIndicator->UserBreak();
  });
  aThread->start();
  anIndicator->AbortProcess();
  aThread->wait();
  delete aThread;
  EXPECT_TRUE(isSeen);
  EXPECT_FALSE(anIndicator->IsLowMemory());
}

TEST(ProgressIndicatorTest, MemoryLimits)
{
  // A limit just above the heap (the margin included) is reached; none,
  // zero or one far away never is.
  const int aHeap = heapMiB();
  ASSERT_GE(aHeap, 0); // known on this system
  struct Case
  {
    const char* Name;
    int Limit;
    bool IsReached;
  };
  const Case aCases[] = {
    {"no limit", -1, false},
    {"zero", 0, false},
    {"far above", aHeap + 100000, false},
    {"at the threshold", aHeap + 50, true},
    {"below the threshold", aHeap / 2 + 50, true},
    {"under the margin", 10, true},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MessageLog aLog;
    const quorvane::handle<ProgressIndicator> anIndicator = new ProgressIndicator(aCase.Limit);
    // A break raised by the check is reported by the next call.
    EXPECT_FALSE(anIndicator->UserBreak());
    EXPECT_EQ(bool(anIndicator->UserBreak()), aCase.IsReached);
    EXPECT_EQ(anIndicator->IsLowMemory(), aCase.IsReached);
    const std::vector<std::string> aFails = aLog.Texts(Message_Fail);
    if (!aCase.IsReached)
    {
      EXPECT_TRUE(aFails.empty());
      continue;
    }
    ASSERT_EQ(aFails.size(), 1u);
    const std::string aPrefix = "The system is running low on memory...\nThe operation has been aborted!\n[";
    EXPECT_EQ(aFails[0].compare(0, aPrefix.size(), aPrefix), 0) << aFails[0];
    const std::string aLimits =
      " / " + std::to_string(std::max(aCase.Limit - 50, 0)) + " (" + std::to_string(aCase.Limit) + ")]\n";
    EXPECT_NE(aFails[0].find(aLimits), std::string::npos) << aFails[0];
    EXPECT_NE(aFails[0].find("Heap usage:"), std::string::npos) << aFails[0];
    // Once per indicator, however often it is asked after.
    QThread::msleep(1100);
    EXPECT_TRUE(anIndicator->UserBreak());
    EXPECT_EQ(aLog.Texts(Message_Fail).size(), 1u);
  }
}

TEST(ProgressIndicatorTest, MemoryIsQueriedAtMostOnceASecond)
{
  // The calls between the first check and the second must fall within the
  // second: on a loaded machine filling the block can take longer, so such
  // a try says nothing and is made again.
  const size_t aSize = size_t(96) << 20;
  for (int aTry = 0; aTry < 5; ++aTry)
  {
    const int aHeapBefore = heapMiB();
    QElapsedTimer aTimer;
    aTimer.start();
    const quorvane::handle<ProgressIndicator> anIndicator = new ProgressIndicator(aHeapBefore + 50 + 32);
    EXPECT_FALSE(anIndicator->UserBreak()); // checked at once: below the threshold

    // The heap now passes the threshold, but the next check is a second away.
    char* aBlock = static_cast<char*>(std::malloc(aSize));
    ASSERT_NE(aBlock, nullptr);
    std::memset(aBlock, 1, aSize);
    if (heapMiB() < aHeapBefore + 64)
    {
      std::free(aBlock);
      GTEST_SKIP() << "this allocator does not report its heap (sanitizer build)";
    }
    const bool isEarly = !anIndicator->UserBreak() && !anIndicator->UserBreak() && !anIndicator->IsLowMemory();
    if (aTimer.elapsed() >= 900)
    {
      std::free(aBlock);
      continue;
    }
    EXPECT_TRUE(isEarly);
    QThread::msleep(1100);
    EXPECT_FALSE(anIndicator->UserBreak()); // this call's check raises the break
    EXPECT_TRUE(anIndicator->IsLowMemory());
    EXPECT_TRUE(anIndicator->UserBreak());
    std::free(aBlock);
    return;
  }
  GTEST_SKIP() << "the machine never filled the block within the second";
}

TEST(ProgressIndicatorTest, LargeStlReadSignalsEachPercentOnce)
{
  AppTestTools::ensureApp();
  // 2,000,000 triangles: a 1000 x 1000 grid of squares, two triangles each.
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const QString aPath = aDir.filePath("grid.stl");
  {
    const uint32_t aSide = 1000;
    const uint32_t aNbTris = 2 * aSide * aSide;
    std::vector<char> aData(84 + size_t(50) * aNbTris, '\0');
    std::memcpy(aData.data() + 80, &aNbTris, 4);
    char* aRecord = aData.data() + 84;
    const auto put = [&](float theX, float theY) {
      const float aXYZ[3] = {theX, theY, 0.0f};
      std::memcpy(aRecord, aXYZ, 12);
      aRecord += 12;
    };
    for (uint32_t aRow = 0; aRow < aSide; ++aRow)
    {
      for (uint32_t aCol = 0; aCol < aSide; ++aCol)
      {
        const float aX = float(aCol), aY = float(aRow);
        for (int aHalf = 0; aHalf < 2; ++aHalf)
        {
          const float aNormal[3] = {0.0f, 0.0f, 1.0f};
          std::memcpy(aRecord, aNormal, 12);
          aRecord += 12;
          put(aX, aY);
          if (aHalf == 0)
          {
            put(aX + 1, aY);
            put(aX + 1, aY + 1);
          }
          else
          {
            put(aX + 1, aY + 1);
            put(aX, aY + 1);
          }
          aRecord += 2;
        }
      }
    }
    QFile aFile(aPath);
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    ASSERT_EQ(aFile.write(aData.data(), qint64(aData.size())), qint64(aData.size()));
  }

  const quorvane::handle<ProgressIndicator> anIndicator = new ProgressIndicator(-1);
  Emitted anEmitted(*anIndicator);
  const quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
  const quorvane::handle<ZelImport> aReader =
    ZelImportExport::NewImportTool(FileFormat_STL, aDoc, new VelkDefaultStyle(), -1);
  ASSERT_FALSE(aReader.IsNull());
  ASSERT_TRUE(aReader->perform(TCollection_AsciiString(aPath.toUtf8().constData()), anIndicator, false));

  // Each whole percent at most once, rising, and the read did report.
  ASSERT_GE(anEmitted.Values.size(), 50u);
  EXPECT_LE(anEmitted.Values.size(), 101u);
  for (size_t anIndex = 1; anIndex < anEmitted.Values.size(); ++anIndex)
    EXPECT_LT(anEmitted.Values[anIndex - 1], anEmitted.Values[anIndex]);
  EXPECT_GE(anEmitted.Values.back(), 99);
}
