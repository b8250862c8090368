#ifndef Tavrix_ToleranceLabel_HeaderFile
#define Tavrix_ToleranceLabel_HeaderFile

#include <NCollection_Vector.hxx>
#include <Tavrix_Label.h>
#include <Tavrix_LabelItem.h>
#include <TopoDS_Compound.hxx>

class Graphic3d_ArrayOfSegments;
class Graphic3d_ArrayOfTriangles;

//! The feature control frame of a geometric tolerance, or the frame of a
//! datum letter: one row of compartments per row item, the compartments of
//! all rows in common columns, add-on frames right of their row, and free
//! text rows above and below the frame. Owners add rows, then mark the
//! label for update. The bound is as wide as the drawn grid, so outline,
//! picking and leaders fit what is drawn.
class Tavrix_ToleranceLabel : public Tavrix_Label
{
  QRV_DEFINE_RTTI(Tavrix_ToleranceLabel, Tavrix_Label)
public:
  Tavrix_ToleranceLabel(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings, const gp_Pnt& theLocation,
                        bool theIsShapeMode);

  bool IsEmpty() const override { return myRows.IsEmpty(); }
  int NbItems() const override { return myRows.Length(); }
  //! While the object's lines are a two-attachment dimension.
  bool AcceptTextAlignment() const override { return mySettings->myIsTwoAttachment; }
  //! The frame's size without padding, whatever is asked.
  void WidthAndHeight(double& theWidth, double& theHeight, bool theWithPadding) override;
  //! The extent of the frame's diagonal under theTrsf.
  void WidthAndHeight(const gp_Trsf& theTrsf, double& theWidth, double& theHeight, bool theWithPadding) override;
  double Width(bool) override { return Tavrix_Label::Width(false); }
  double Height(bool) override { return Tavrix_Label::Height(false); }

  void AddNewItem(const Tavrix_LabelItem& theItem) { myRows.Append(theItem); }
  void AddNewTopLabel(const TCollection_AsciiString& theText) { myTopRows.Append(theText); }
  void AddNewBottomLabel(const TCollection_AsciiString& theText) { myBottomRows.Append(theText); }
  void SetFrameLeftPadding(float theValue) { myFrameLeftPadding = theValue; }
  const NCollection_Vector<TCollection_AsciiString>& TopLabels() const { return myTopRows; }
  const NCollection_Vector<TCollection_AsciiString>& BottomLabels() const { return myBottomRows; }
  //! Standard_ProgramError outside the rows added.
  TCollection_AsciiString& TopLabel(int theIndex);
  TCollection_AsciiString& BottomLabel(int theIndex);

  //! The rows' compartment texts: glyph, value, datum references.
  std::vector<std::vector<NCollection_Utf8String>> Compartments() const;
  //! Widths of the grid's columns, padding included: the widest compartment of each.
  std::vector<float> ColumnWidths(const quorvane::handle<Tavrix_TextManagerBase>& theManager) const;

protected:
  void updateBoundingRect(bool theToUpdate) override;
  void internalCompute(bool theIsShapeMode, const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode,
                       TopoDS_Shape& theShape) override;
  void adjustText(double theWidth, double theHeight, gp_Pnt& thePoint) override;

private:
  //! Width of the add-on frames of the widest row, with their gaps; 0 without any.
  float addOnWidth(const quorvane::handle<Tavrix_TextManagerBase>& theManager) const;

public:
  NCollection_Vector<Tavrix_LabelItem> myRows;

private:
  NCollection_Vector<TCollection_AsciiString> myTopRows;
  NCollection_Vector<TCollection_AsciiString> myBottomRows;
  float myFrameLeftPadding = 0.0f;
  float myGridWidth = 0.0f;
};

#endif
