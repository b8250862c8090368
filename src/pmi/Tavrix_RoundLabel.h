#ifndef Tavrix_RoundLabel_HeaderFile
#define Tavrix_RoundLabel_HeaderFile

#include <NCollection_Array1.hxx>
#include <TCollection_ExtendedString.hxx>
#include <Tavrix_Label.h>

//! The label of a datum target: a circle cut by a horizontal diameter, one
//! text row above it and one below, the circle circumscribing both rows.
//! With an empty upper text the upper row shows the target's size
//! (TopValue), and the circle is measured with it. The whole disc picks.
class Tavrix_RoundLabel : public Tavrix_Label
{
  QRV_DEFINE_RTTI(Tavrix_RoundLabel, Tavrix_Label)
public:
  //! Padding 0 in the settings; centred, top-aligned text from the first layout on.
  Tavrix_RoundLabel(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings, const gp_Pnt& thePosition,
                    bool theIsShapeMode);

  void SetTypeOfValue(const TCollection_AsciiString& theType) { myTypeOfValue = theType; }
  const TCollection_AsciiString& TypeOfValue() const { return myTypeOfValue; }
  void SetValue(double theValue);
  void SetValues(double theFirst, double theSecond);
  const NCollection_Array1<double>& Values() const { return myValues; }
  //! The upper text without values; else the type of value (UTF-8) and the
  //! scaled value, or both scaled values joined by "X".
  TCollection_ExtendedString TopValue() const;
  //! The upper row as drawn: the upper text, or the value text when that is empty.
  TCollection_ExtendedString UpperRow() const;

  bool IsEmpty() const override { return myUpperText.IsEmpty() && myLowerText.IsEmpty(); }
  //! The circle's diameter, whatever is asked.
  double Width(bool theWithPadding) override;
  double Height(bool theWithPadding) override { return Width(theWithPadding); }

protected:
  void updateBoundingRect(bool theToUpdate) override;
  void internalCompute(bool theIsShapeMode, const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode,
                       TopoDS_Shape& theShape) override;

private:
  //! The rows in UTF-8, the wider row's width, the line spacing and the circle's diameter.
  struct Measures
  {
    NCollection_Utf8String Upper, Lower;
    float MaxWidth = 0.0f, Spacing = 0.0f;
    double Diameter = 0.0;
  };
  Measures measure() const;
  //! Stores centred, top-aligned text in the settings.
  void storeAlignments();

public:
  TCollection_ExtendedString myUpperText;
  TCollection_ExtendedString myLowerText;

private:
  NCollection_Array1<double> myValues;
  TCollection_AsciiString myTypeOfValue;
};

#endif
