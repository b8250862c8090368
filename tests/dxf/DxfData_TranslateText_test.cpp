// Texts of drawings as glyph faces: TEXT records, their fonts, strings,
// justification and placement.
#include "DxfImportTools.h"

#include <DxfData.h>
#include <DxfData_TranslateText.h>
#include <DxfEnt_Text.h>
#include <DxfFile.h>
#include <DxfSection_Model.h>

#include <Interface_Check.hxx>
#include <Interface_Static.hxx>
#include <TopoDS_Iterator.hxx>

using namespace DxfImportTest;

namespace
{
  //! Text entities on for the test's lifetime.
  struct TextEntitiesOn
  {
    TextEntitiesOn()
    {
      DxfFile::Init(); // declares the parameter
      Interface_Static::SetIVal("read.dxf.textentities", 1);
    }
    ~TextEntitiesOn() { Interface_Static::SetIVal("read.dxf.textentities", 0); }
  };

  quorvane::handle<DxfData_TransferContext> readingContext(const quorvane::handle<DxfSection_Model>& theModel = nullptr)
  {
    const quorvane::handle<Transfer_TransientProcess> aProcess = new Transfer_TransientProcess(100);
    if (!theModel.IsNull())
      aProcess->SetModel(theModel);
    return new DxfData_TransferContext(aProcess);
  }

  std::vector<std::string> failsOn(const quorvane::handle<DxfData_TransferContext>& theContext,
                                   const quorvane::handle<Standard_Transient>& theRecord)
  {
    std::vector<std::string> aTexts;
    const quorvane::handle<Transfer_Binder> aBinder = theContext->TransientProcess->Find(theRecord);
    if (aBinder.IsNull())
      return aTexts;
    for (int anIndex = 1; anIndex <= aBinder->Check()->NbFails(); ++anIndex)
      aTexts.push_back(aBinder->Check()->CFail(anIndex));
    return aTexts;
  }

  int nbChildren(const TopoDS_Shape& theShape)
  {
    int aNb = 0;
    for (TopoDS_Iterator anIt(theShape); anIt.More(); anIt.Next())
      ++aNb;
    return aNb;
  }

  int nbNonBlank(const std::u32string& theText)
  {
    int aNb = 0;
    for (const char32_t aChar : theText)
      aNb += aChar > 32 ? 1 : 0;
    return aNb;
  }

  //! Every TEXT record of a model, BLOCKS and ENTITIES.
  std::vector<quorvane::handle<DxfEnt_Text>> textsOf(const quorvane::handle<DxfSection_Model>& theModel)
  {
    std::vector<quorvane::handle<DxfEnt_Text>> aTexts;
    for (int anIndex = 1; anIndex <= theModel->NbEntities(); ++anIndex)
    {
      const quorvane::handle<DxfEnt_Text> aText = quorvane::handle<DxfEnt_Text>::DownCast(theModel->Value(anIndex));
      if (!aText.IsNull() && aText->DynamicType() == QRV_TYPE(DxfEnt_Text))
        aTexts.push_back(aText);
    }
    return aTexts;
  }

  std::string utf8(const std::u32string& theText)
  {
    return TCollection_AsciiString(TCollection_ExtendedString(std::u16string(theText.begin(), theText.end()).c_str())).ToCString();
  }
}

TEST(DxfData_TranslateText, DrawingsGiveOneGlyphPerInkedCharacterAtTheirHeight)
{
  const TextEntitiesOn anOn;
  const struct
  {
    const char* File;
    int NbTexts;
    double Height;
  } THE_ROWS[] = {
    { "Leica_Disto_S910.dxf", 11, 0.1 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.File);
    quorvane::handle<DxfSection_Model> aModel = DxfTest::Read(DxfTest::ReadFile(DxfTest::SamplePath(aRow.File)));
    ASSERT_FALSE(aModel.IsNull());
    const quorvane::handle<DxfData_TransferContext> aContext = readingContext(aModel);
    const std::vector<quorvane::handle<DxfEnt_Text>> aTexts = textsOf(aModel);
    ASSERT_EQ(aRow.NbTexts, int(aTexts.size()));
    for (const quorvane::handle<DxfEnt_Text>& aText : aTexts)
    {
      const std::u32string aString = DxfData_TranslateText::DecodeString(aContext, aText->String);
      SCOPED_TRACE(utf8(aString));
      const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, aText);
      ASSERT_FALSE(aShape.IsNull());
      EXPECT_EQ(nbNonBlank(aString), nbChildren(aShape));
      DxfData_TextLayout aLayout;
      ASSERT_TRUE(DxfData_TranslateText::Layout(aContext, aText, aLayout));
      for (const DxfData_TextGlyph& aGlyph : aLayout.Glyphs)
      {
        if (aGlyph.Char != 'M')
          continue;
        const Bnd_Box aBox = BoxOf(aGlyph.Font->GlyphShape('M'));
        EXPECT_NEAR(aRow.Height, aBox.CornerMax().Y() - aBox.CornerMin().Y(), 1e-9);
      }
    }
  }
}
