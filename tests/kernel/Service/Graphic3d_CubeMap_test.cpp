#include "Service_TestTools.hxx"

#include <Graphic3d_CubeMapPacked.hxx>
#include <Image_AlienPixMap.hxx>

using namespace ServiceTest;

namespace
{
  //! A packed image of theNbCols x theNbRows tiles of theTile pixels; tile k
  //! is filled with gray level 10 * (k + 1), and its top-left pixel is 255
  //! so that a flipped or shifted tile shows.
  quorvane::handle<Image_PixMap> packedImage(const int theNbCols, const int theNbRows, const int theTile)
  {
    quorvane::handle<Image_PixMap> anImage = new Image_AlienPixMap();
    EXPECT_TRUE(anImage->InitTrash(Image_Format_Gray, Standard_Size(theNbCols * theTile), Standard_Size(theNbRows * theTile)));
    for (int aY = 0; aY < theNbRows * theTile; ++aY)
      for (int aX = 0; aX < theNbCols * theTile; ++aX)
      {
        const int aTile = (aY / theTile) * theNbCols + aX / theTile;
        const bool isCorner = aX % theTile == 0 && aY % theTile == 0;
        anImage->ChangeValue<Standard_Byte>(Standard_Size(aY), Standard_Size(aX)) = Standard_Byte(isCorner ? 255 : 10 * (aTile + 1));
      }
    return anImage;
  }

  //! The tiles the walk over the sides hands out: their fill level - 1 / 10.
  std::vector<int> walkTiles(Graphic3d_CubeMap& theMap, const int theTile)
  {
    std::vector<int> aTiles;
    for (theMap.Reset(); theMap.More(); theMap.Next())
    {
      const quorvane::handle<Image_PixMap> aSide = theMap.Value();
      if (aSide.IsNull())
      {
        aTiles.push_back(-1);
        continue;
      }
      EXPECT_EQ(Standard_Size(theTile), aSide->SizeX());
      EXPECT_EQ(Standard_Size(theTile), aSide->SizeY());
      EXPECT_EQ(255, aSide->Value<Standard_Byte>(0, 0));
      EXPECT_EQ(aSide->Value<Standard_Byte>(1, 1), aSide->Value<Standard_Byte>(Standard_Size(theTile - 1), Standard_Size(theTile - 1)));
      aTiles.push_back(aSide->Value<Standard_Byte>(1, 1) / 10 - 1);
    }
    return aTiles;
  }

  struct LayoutCase
  {
    const char* Name;
    int NbCols, NbRows;
    Graphic3d_CubeMapOrder Order;
    std::vector<int> Tiles; //!< expected tile of each side
  };

  std::ostream& operator<<(std::ostream& theStream, const LayoutCase& theCase) { return theStream << theCase.Name; }

  const LayoutCase THE_LAYOUTS[] = {
    { "Row",       6, 1, Graphic3d_CubeMapOrder::Default(), { 0, 1, 2, 3, 4, 5 } },
    { "Column",    1, 6, Graphic3d_CubeMapOrder::Default(), { 0, 1, 2, 3, 4, 5 } },
    { "Grid3x2",   3, 2, Graphic3d_CubeMapOrder(5, 4, 3, 2, 1, 0), { 5, 4, 3, 2, 1, 0 } },
    { "Grid2x3",   2, 3, Graphic3d_CubeMapOrder::Default(), { 0, 1, 2, 3, 4, 5 } },
    { "Swapped",   6, 1, Graphic3d_CubeMapOrder(Graphic3d_CubeMapOrder::Default()).Swap(Graphic3d_CMS_POS_Y, Graphic3d_CMS_NEG_Z), { 0, 1, 5, 3, 4, 2 } },
  };

  class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};
}

TEST_P(LayoutTest, SidesComeFromTheirTiles)
{
  const LayoutCase& aCase = GetParam();
  const int aTile = 4;
  const quorvane::handle<Image_PixMap> aPacked = packedImage(aCase.NbCols, aCase.NbRows, aTile);
  Graphic3d_CubeMapPacked aMap(aPacked, aCase.Order);
  EXPECT_TRUE(aMap.IsDone());
  EXPECT_EQ(Graphic3d_TypeOfTexture_CUBEMAP, aMap.Type());
  EXPECT_TRUE(aMap.GetImage().IsNull());
  EXPECT_EQ(aCase.Tiles, walkTiles(aMap, aTile));
  // A second walk gives the same sides.
  EXPECT_EQ(aCase.Tiles, walkTiles(aMap, aTile));

  // The same image from a file, bottom-up in memory: the picture is what counts.
  TempDir aDir;
  const std::string aPath = aDir.File("packed.png");
  aPacked->SetTopDown(false);
  ASSERT_TRUE(Image_PixMap::FlipY(*aPacked));
  ASSERT_TRUE(quorvane::handle<Image_AlienPixMap>::DownCast(aPacked)->Save(aPath.c_str()));
  Graphic3d_CubeMapPacked aFromFile(aPath.c_str(), aCase.Order);
  EXPECT_TRUE(aFromFile.IsDone());
  EXPECT_EQ(aCase.Tiles, walkTiles(aFromFile, aTile));
}

INSTANTIATE_TEST_SUITE_P(Graphic3d_CubeMapPacked, LayoutTest, ::testing::ValuesIn(THE_LAYOUTS),
                         [](const ::testing::TestParamInfo<LayoutCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(Graphic3d_CubeMapPacked, RefusedInputs)
{
  MessageCatcher aCatcher;
  // A picture of no packed shape.
  Graphic3d_CubeMapPacked aSquare(packedImage(2, 2, 4));
  EXPECT_TRUE(aSquare.IsDone());
  EXPECT_EQ(std::vector<int>(6, -1), walkTiles(aSquare, 4));
  EXPECT_TRUE(aCatcher.Has(Message_Fail, "is not a packed cube map"));

  // An order that places two sides in one tile.
  Graphic3d_CubeMapPacked aRepeated(packedImage(6, 1, 4), Graphic3d_CubeMapOrder(0, 0, 1, 2, 3, 4));
  EXPECT_FALSE(aRepeated.IsDone());
  EXPECT_EQ(std::vector<int>(6, -1), walkTiles(aRepeated, 4));

  // No picture: a missing file, or the empty path used when a resource could not be loaded.
  Graphic3d_CubeMapPacked aMissing("/no/such/cubemap.jpg");
  EXPECT_FALSE(aMissing.IsDone());
  EXPECT_EQ(std::vector<int>(6, -1), walkTiles(aMissing, 4));
  Graphic3d_CubeMapPacked anEmpty(TCollection_AsciiString(""));
  EXPECT_FALSE(anEmpty.IsDone());
  EXPECT_TRUE(anEmpty.Value().IsNull());
}

TEST(Graphic3d_CubeMapOrder, Validity)
{
  EXPECT_TRUE(Graphic3d_CubeMapOrder::Default().IsValid());
  const struct
  {
    const char* Name;
    Graphic3d_CubeMapOrder Order;
    bool IsEmpty, HasRepetitions, HasOverflows;
  } THE_CASES[] = {
    { "Empty",       Graphic3d_CubeMapOrder(),                              true,  false, true },
    { "Partial",     Graphic3d_CubeMapOrder().Set(Graphic3d_CMS_NEG_X, 3),  false, false, true },
    { "Repeated",    Graphic3d_CubeMapOrder(0, 1, 2, 3, 4, 4),              false, true,  false },
    { "Overflow",    Graphic3d_CubeMapOrder(0, 1, 2, 3, 4, 6),              false, false, true },
    { "Reversed",    Graphic3d_CubeMapOrder(5, 4, 3, 2, 1, 0),              false, false, false },
    { "Cleared",     Graphic3d_CubeMapOrder(5, 4, 3, 2, 1, 0).Clear(),      true,  false, true },
    { "SetDefault",  Graphic3d_CubeMapOrder().SetDefault(),                 false, false, false },
  };
  for (const auto& aCase : THE_CASES)
  {
    EXPECT_EQ(aCase.IsEmpty, aCase.Order.IsEmpty()) << aCase.Name;
    EXPECT_EQ(aCase.HasRepetitions, aCase.Order.HasRepetitions()) << aCase.Name;
    EXPECT_EQ(aCase.HasOverflows, aCase.Order.HasOverflows()) << aCase.Name;
    EXPECT_EQ(!aCase.HasRepetitions && !aCase.HasOverflows, aCase.Order.IsValid()) << aCase.Name;
  }
  EXPECT_EQ(3, Graphic3d_CubeMapOrder(5, 4, 3, 2, 1, 0)[Graphic3d_CMS_POS_Y]);
  EXPECT_TRUE(Graphic3d_CubeMapOrder(0, 1, 2, 3, 4, 5) == Graphic3d_CubeMapOrder::Default());
}
