#include <Fuzz_ShapeProperties.hxx>

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

// Every input kept for the properties sections' fuzz target passes its checks; the box gives its sections.
TEST(CmdShapePropertiesFuzzCorpusTest, EveryKeptInputMakesRowsInPairs)
{
  int aNbFiles = 0;
  for (QDirIterator anIter(QString(ZELVORA_TEST_DATA) + "/corpus/shape_properties", QDir::Files); anIter.hasNext();)
  {
    QFile aFile(anIter.next());
    ASSERT_TRUE(aFile.open(QIODevice::ReadOnly)) << aFile.fileName().toStdString();
    const QByteArray aData = aFile.readAll();
    SCOPED_TRACE(aFile.fileName().toStdString());
    const char* aFault =
      Fuzz_ShapeProperties::Run(reinterpret_cast<const std::uint8_t*>(aData.constData()), std::size_t(aData.size()));
    EXPECT_EQ(aFault, nullptr) << (aFault != nullptr ? aFault : "");
    ++aNbFiles;
  }
  EXPECT_GT(aNbFiles, 10);

  // the box reaches the sections: its statistics count its entities
  QFile aBox(QString(ZELVORA_TEST_DATA) + "/corpus/shape_properties/box.brep");
  ASSERT_TRUE(aBox.open(QIODevice::ReadOnly));
  const QByteArray aData = aBox.readAll();
  ASSERT_TRUE(Fuzz_ShapeProperties::Read(reinterpret_cast<const std::uint8_t*>(aData.constData()), std::size_t(aData.size())));
  Fuzz_ShapeProperties::Item& anItem = Fuzz_ShapeProperties::TheItem();
  const QModelIndexList aRows = Fuzz_ShapeProperties::MakeTree(anItem);
  ASSERT_EQ(aRows.size(), 1);
  anItem.Tree.setSelectedTreeItems(aRows, true);
  quorvane::handle<CmdShapeProperties> aCmd = new CmdShapeProperties(&anItem, CmdShapeProperties::Section_Statistics);
  EXPECT_EQ(aCmd->Perform(), 0);
  EXPECT_TRUE(aCmd->Result().contains("Face")) << aCmd->Result().join(" | ").toStdString();
  anItem.Tree.setSelectedTreeItems(QModelIndexList(), false);
}
