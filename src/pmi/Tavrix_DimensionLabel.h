#ifndef Tavrix_DimensionLabel_HeaderFile
#define Tavrix_DimensionLabel_HeaderFile

#include <TCollection_ExtendedString.hxx>
#include <Tavrix_Label.h>
#include <Tavrix_TypeOfDimension.h>
#include <TopoDS_Compound.hxx>

//! The text frame of a dimension: the value with its places count and
//! symbol, its deviations or limits or qualifier, a modifier and a note,
//! laid out side by side in one frame. Owners write the public fields,
//! then mark the label for update.
class Tavrix_DimensionLabel : public Tavrix_Label
{
  QRV_DEFINE_RTTI(Tavrix_DimensionLabel, Tavrix_Label)
public:
  //! At the origin, padding 2 in the settings.
  Tavrix_DimensionLabel(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings, Tavrix_TypeOfDimension theType,
                        bool theIsShapeMode);

  bool IsEmpty() const override { return myTypeOfDimension == Tavrix_TOD_None; }
  bool AcceptTextAlignment() const override { return true; }
  //! Angles are written unscaled.
  double LengthScaleFactor() const override;

  //! Appends to the modifier text; the caller marks the label.
  void AddModifier(const TCollection_ExtendedString& theText) { myModifier += theText; }
  double MinValue() const { return myValue * LengthScaleFactor(); }
  double MaxValue() const { return myUpperValue * LengthScaleFactor(); }
  double AverageValue() const { return myValue * LengthScaleFactor(); }

  //! The five pieces: main text (places, symbol, value), tolerance signs,
  //! tolerance values, modifier and note; a null pointer skips a piece.
  //! Stacked deviations put the plus line first in both columns.
  void getStrings(NCollection_Utf8String* theMain, NCollection_Utf8String* theSigns, NCollection_Utf8String* theValues,
                  NCollection_Utf8String* theModifier, NCollection_Utf8String* theNote) const;

protected:
  void updateBoundingRect(bool theToUpdate) override;
  void internalCompute(bool theIsShapeMode, const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode,
                       TopoDS_Shape& theShape) override;

protected:
  //! The pieces' measures in the manager's units.
  struct Measures
  {
    NCollection_Utf8String Texts[5];
    float MainWidth = 0.0f, SignsWidth = 0.0f, ValuesWidth = 0.0f, ValuesHeight = 0.0f;
    float ModifierWidth = 0.0f, NoteWidth = 0.0f, NoteHeight = 0.0f;
  };
  Measures measure(const quorvane::handle<Tavrix_TextManagerBase>& theManager) const;
  //! Anchors of the five pieces from the anchor base theBase.
  void anchors(const Measures& theMeasures, float theLineSpacing, float theDescender, const gp_Pnt& theBase,
               gp_Pnt theAnchors[5]) const;
  //! The filled frame with its border, or the content box as the extent of the current group.
private:
  //! The pieces and measures of the last layout.
  Measures myMeasures;

private:
  void drawFrame(bool theIsShapeMode, const quorvane::handle<Graphic3d_Structure>& theStructure,
                 TopoDS_Compound& theCompound);

public:
  Tavrix_TypeOfDimension myTypeOfDimension;
  char mySymbol = '.';
  TCollection_ExtendedString myModifier;
  TCollection_ExtendedString myNote;
  TCollection_ExtendedString myPlaces;
  int myValueKind = 0;
  double myValue = 0.0;
  double myUpperValue = 0.0;
  double myUpperTolerance = 0.0;
  double myLowerTolerance = 0.0;
  bool myIsOneLineTolerance = false;
  bool myHasFrame = false;
};

#endif
