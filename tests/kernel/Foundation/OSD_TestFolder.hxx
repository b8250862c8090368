#ifndef OSD_TestFolder_HeaderFile
#define OSD_TestFolder_HeaderFile

#include <OSD_Directory.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

//! A fresh temporary folder for each test (myFolder, ending with "/"),
//! removed with its files at the end of the test.
class OSD_TestFolder : public ::testing::Test
{
protected:
  void SetUp() override
  {
    OSD_Directory aDir = OSD_Directory::BuildTemporary();
    ASSERT_FALSE(aDir.Failed());
    TCollection_AsciiString aName;
    aDir.Path().SystemName(aName);
    myFolder = aName.ToCString();
    ASSERT_EQ(myFolder.back(), '/');
  }

  void TearDown() override
  {
    const std::string aCmd = "rm -rf '" + myFolder + "'";
    ASSERT_EQ(std::system(aCmd.c_str()), 0);
  }

  std::string myFolder;
};

#endif
