#include <OSD_MemInfo.hxx>
#include <SanitizerTestTools.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

TEST(OSD_MemInfo, LinuxCountersArePositiveAndConsistent)
{
  OSD_MemInfo anInfo;
  // The heap counter has its own test: it cannot hold under every allocator.
  const OSD_MemInfo::Counter aKnown[] = { OSD_MemInfo::MemPrivate, OSD_MemInfo::MemVirtual,
                                           OSD_MemInfo::MemWorkingSet, OSD_MemInfo::MemWorkingSetPeak };
  for (const OSD_MemInfo::Counter aCounter : aKnown)
  {
    EXPECT_NE(anInfo.Value(aCounter), Standard_Size(-1)) << "counter " << int(aCounter);
    EXPECT_GT(anInfo.Value(aCounter), Standard_Size(0)) << "counter " << int(aCounter);
    EXPECT_EQ(anInfo.ValueMiB(aCounter), anInfo.Value(aCounter) / (1024 * 1024));
    EXPECT_NEAR(anInfo.ValuePreciseMiB(aCounter), double(anInfo.Value(aCounter)) / 1048576.0, 1e-6);
  }
  EXPECT_EQ(int(OSD_MemInfo::MemHeapUsage), 6) << "callers pass the heap counter by value";
  EXPECT_LE(anInfo.Value(OSD_MemInfo::MemWorkingSet), anInfo.Value(OSD_MemInfo::MemWorkingSetPeak));
  EXPECT_LE(anInfo.Value(OSD_MemInfo::MemWorkingSet), anInfo.Value(OSD_MemInfo::MemVirtual));
  EXPECT_LE(anInfo.Value(OSD_MemInfo::MemPrivate), anInfo.Value(OSD_MemInfo::MemWorkingSet));
  // Linux has no swap peak: it reads as unknown, never as a made-up zero.
  EXPECT_EQ(anInfo.Value(OSD_MemInfo::MemSwapUsagePeak), Standard_Size(-1));
  EXPECT_EQ(anInfo.ValuePreciseMiB(OSD_MemInfo::MemSwapUsagePeak), -1.0);
  EXPECT_EQ(anInfo.Value(OSD_MemInfo::MemCounter_NB), Standard_Size(-1));
}

TEST(OSD_MemInfo, HeapUsageFollowsAllocations)
{
  if (SanitizerTestTools::THE_ADDRESS_SANITIZER)
  {
    GTEST_SKIP() << "the address sanitizer's allocator does not report to mallinfo2: heap usage reads zero";
  }
  OSD_MemInfo aBefore;
  ASSERT_NE(aBefore.Value(OSD_MemInfo::MemHeapUsage), Standard_Size(-1));
  EXPECT_GT(aBefore.Value(OSD_MemInfo::MemHeapUsage), Standard_Size(0));
  const size_t aSize = 64 * 1024 * 1024;
  char* aBlock = static_cast<char*>(std::malloc(aSize));
  ASSERT_NE(aBlock, nullptr);
  std::memset(aBlock, 1, aSize);
  OSD_MemInfo aDuring;
  EXPECT_GE(aDuring.Value(OSD_MemInfo::MemHeapUsage), aBefore.Value(OSD_MemInfo::MemHeapUsage) + aSize / 2);
  EXPECT_GE(aDuring.Value(OSD_MemInfo::MemWorkingSet), aSize / 2);
  std::free(aBlock);
  aDuring.Update();
  EXPECT_LT(aDuring.Value(OSD_MemInfo::MemHeapUsage), aBefore.Value(OSD_MemInfo::MemHeapUsage) + aSize / 2);
}

TEST(OSD_MemInfo, InactiveCountersAndTextReport)
{
  OSD_MemInfo anInfo(false);
  EXPECT_EQ(anInfo.Value(OSD_MemInfo::MemHeapUsage), Standard_Size(-1)) << "not read yet";
  anInfo.SetActive(false);
  anInfo.SetActive(OSD_MemInfo::MemHeapUsage, true);
  anInfo.Update();
  EXPECT_NE(anInfo.Value(OSD_MemInfo::MemHeapUsage), Standard_Size(-1));
  EXPECT_EQ(anInfo.Value(OSD_MemInfo::MemWorkingSet), Standard_Size(-1));
  const TCollection_AsciiString aText = anInfo.ToString();
  EXPECT_NE(aText.Search("Heap usage:"), -1) << aText.ToCString();
  EXPECT_EQ(aText.Search("Working set:"), -1) << aText.ToCString();

  const TCollection_AsciiString aFull = OSD_MemInfo::PrintInfo();
  for (const char* aLabel : { "Private memory:", "Virtual memory:", "Working set:", "Working set peak:", "Heap usage:" })
    EXPECT_NE(aFull.Search(aLabel), -1) << aLabel << "\n" << aFull.ToCString();
}
