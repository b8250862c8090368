#ifndef Tavrix_TextLabel_HeaderFile
#define Tavrix_TextLabel_HeaderFile

#include <Graphic3d_Texture2Dmanual.hxx>
#include <NCollection_DataMap.hxx>
#include <TCollection_ExtendedString.hxx>
#include <Tavrix_Label.h>
#include <Tavrix_TypeOfBorder.h>

//! The text frame of a note: lines of text inside an optional border (a
//! rectangle with rounded corners, one ruled into a row per line, or a
//! circle), with paddings on each side, and icons in a column left of the
//! lines they are bound to. Made left- and top-aligned.
class Tavrix_TextLabel : public Tavrix_Label
{
  QRV_DEFINE_RTTI(Tavrix_TextLabel, Tavrix_Label)
public:
  Tavrix_TextLabel(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings, bool theIsShapeMode);

  void SetText(const TCollection_ExtendedString& theText);
  const TCollection_ExtendedString& Text() const { return myText; }
  //! A new type lets the bound go, so the next layout makes the kind it needs.
  void SetBorderType(Tavrix_TypeOfBorder theType);
  Tavrix_TypeOfBorder BorderType() const { return myBorderType; }
  bool ToDrawFrame() const { return myBorderType != Tavrix_TOB_None; }
  //! Standard_OutOfRange for a negative radius.
  void SetCornerRadius(float theRadius);
  double CornerRadius() const { return myCornerRadius; }
  void SetPadding(float thePadding) override;
  void SetPaddingLeft(float thePadding) { myPaddings[0] = thePadding; }
  void SetPaddingTop(float thePadding) { myPaddings[1] = thePadding; }
  void SetPaddingRight(float thePadding) { myPaddings[2] = thePadding; }
  void SetPaddingBottom(float thePadding) { myPaddings[3] = thePadding; }
  double PaddingLeft() const { return myPaddings[0]; }
  double PaddingTop() const { return myPaddings[1]; }
  double PaddingRight() const { return myPaddings[2]; }
  double PaddingBottom() const { return myPaddings[3]; }

  //! The image of line theIndex (from 0) as its icon, when the image can be
  //! read; Standard_ProgramError for a negative index.
  void BindIcon(int theIndex, const TCollection_AsciiString& theImagePath);
  //! Null without an icon on that line; Standard_ProgramError for a negative index.
  quorvane::handle<Graphic3d_Texture2Dmanual> FindIcon(int theIndex) const;
  bool HasIcons() const { return !myIcons.IsEmpty(); }
  //! Width of the icon column: an ascender-high square with a line gap around it.
  double IconWidth() const;

  bool IsEmpty() const override { return myText.IsEmpty(); }
  bool AcceptTextAlignment() const override { return true; }

protected:
  void updateBoundingRect(bool theToUpdate) override;
  void internalCompute(bool theIsShapeMode, const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode,
                       TopoDS_Shape& theShape) override;
  //! For a circle: the anchor on the circle where the alignments put it, moved to the inscribed square's corner.
  void adjustTopLeft(double theWidth, double theHeight, gp_Pnt& thePoint) override;
  //! Along the frame by the alignment, and down half theHeight.
  void adjustText(double theWidth, double theHeight, gp_Pnt& thePoint) override;

private:
  //! The icons, each centred in its row, and the separator right of their column.
  void drawIcons(const quorvane::handle<Graphic3d_Structure>& theStructure, const gp_Pnt& theColumnTop,
                 const gp_Dir& theX, const gp_Dir& theY, int theRows, double theFrameHeight);

private:
  TCollection_ExtendedString myText;
  NCollection_DataMap<double, quorvane::handle<Graphic3d_Texture2Dmanual>> myIcons;
  Tavrix_TypeOfBorder myBorderType = Tavrix_TOB_None;
  float myCornerRadius = 0.0f;
  float myPaddings[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

#endif
