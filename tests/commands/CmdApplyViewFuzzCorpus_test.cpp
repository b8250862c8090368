#include <Fuzz_ApplyView.hxx>

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

// Every input kept for the saved view's fuzz target passes its checks; the seed of a plain parallel view with
// two planes shows that the bytes reach the view as meant.
TEST(CmdApplyViewFuzzCorpusTest, EveryKeptViewLeavesAFiniteCamera)
{
  int aNbFiles = 0;
  for (QDirIterator anIter(QString(ZELVORA_TEST_DATA) + "/corpus/apply_view", QDir::Files); anIter.hasNext();)
  {
    QFile aFile(anIter.next());
    ASSERT_TRUE(aFile.open(QIODevice::ReadOnly)) << aFile.fileName().toStdString();
    const QByteArray aData = aFile.readAll();
    SCOPED_TRACE(aFile.fileName().toStdString());
    const char* aFault =
      Fuzz_ApplyView::Run(reinterpret_cast<const std::uint8_t*>(aData.constData()), std::size_t(aData.size()));
    EXPECT_EQ(aFault, nullptr) << (aFault != nullptr ? aFault : "");
    ++aNbFiles;
    if (!aFile.fileName().endsWith("parallel_200x100_two_planes"))
      continue;
    const Graphic3d_Camera& aCamera = *Fuzz_ApplyView::TheItem().View()->Camera();
    EXPECT_TRUE(aCamera.IsOrthographic());
    EXPECT_NEAR(aCamera.Eye().Distance(gp_Pnt(0.0, -50.0, 0.0)), 0.0, 1.0e-9);
    // its view direction is -Y, its zoom factor 50: the camera looks away from the origin
    EXPECT_NEAR(aCamera.Center().Distance(gp_Pnt(0.0, -100.0, 0.0)), 0.0, 1.0e-9);
    EXPECT_NEAR(aCamera.Scale(), 100.0, 1.0e-9);
    EXPECT_EQ(Fuzz_ApplyView::TheItem().ClippingConfiguration()->ClipPlanes()->Length(), 2);
  }
  EXPECT_GT(aNbFiles, 5);
}
