#ifndef MeshVS_ElementalColorPrsBuilder_HeaderFile
#define MeshVS_ElementalColorPrsBuilder_HeaderFile

#include <MeshVS_NodalColorPrsBuilder.hxx>

//! Front and back colours of an element.
struct MeshVS_TwoColors
{
  Quantity_Color Front;
  Quantity_Color Back;
};

typedef NCollection_DataMap<Standard_Integer, MeshVS_TwoColors> MeshVS_DataMapOfTwoColors;

//! Draws face elements in one colour each (or one per side).
class MeshVS_ElementalColorPrsBuilder : public MeshVS_PrsBuilder
{
  QRV_DEFINE_RTTI(MeshVS_ElementalColorPrsBuilder, MeshVS_PrsBuilder)
public:
  MeshVS_ElementalColorPrsBuilder(const quorvane::handle<MeshVS_Mesh>& theParent,
                                  MeshVS_DisplayModeFlags theFlags = MeshVS_DMF_ElementalColorDataPrs,
                                  const quorvane::handle<MeshVS_DataSource>& theDataSource = quorvane::handle<MeshVS_DataSource>(),
                                  Standard_Integer theId = -1,
                                  MeshVS_BuilderPriority thePriority = MeshVS_BP_ElemColor)
  : MeshVS_PrsBuilder(theParent, theFlags, theDataSource, theId, thePriority) {}

  //! Draws the coloured faces of theIds as triangles with the element's colour at every corner.
  void Build(const quorvane::handle<Prs3d_Presentation>& thePrs,
             const TColStd_PackedMapOfInteger& theIds,
             TColStd_PackedMapOfInteger& theIdsToExclude,
             Standard_Boolean theIsElement,
             Standard_Integer theDisplayMode) const override;

  const MeshVS_DataMapOfIntegerColor& GetColors1() const { return myElemColorMap1; }
  void SetColors1(const MeshVS_DataMapOfIntegerColor& theColors) { myElemColorMap1 = theColors; }
  Standard_Boolean HasColors1() const { return !myElemColorMap1.IsEmpty(); }
  //! The one colour of an element; false when it has none.
  Standard_Boolean GetColor1(Standard_Integer theId, Quantity_Color& theColor) const { return myElemColorMap1.Find(theId, theColor); }
  //! Gives an element one colour for both sides.
  void SetColor1(Standard_Integer theId, const Quantity_Color& theColor)
  {
    myElemColorMap1.Bind(theId, theColor);
    myElemColorMap2.UnBind(theId);
  }

  const MeshVS_DataMapOfTwoColors& GetColors2() const { return myElemColorMap2; }
  void SetColors2(const MeshVS_DataMapOfTwoColors& theColors) { myElemColorMap2 = theColors; }
  Standard_Boolean HasColors2() const { return !myElemColorMap2.IsEmpty(); }
  //! The two colours of an element; false when it has none.
  Standard_Boolean GetColor2(Standard_Integer theId, MeshVS_TwoColors& theColors) const { return myElemColorMap2.Find(theId, theColors); }
  //! Gives an element a front and a back colour.
  void SetColor2(Standard_Integer theId, const Quantity_Color& theFront, const Quantity_Color& theBack)
  {
    myElemColorMap2.Bind(theId, MeshVS_TwoColors{ theFront, theBack });
    myElemColorMap1.UnBind(theId);
  }

private:
  MeshVS_DataMapOfIntegerColor myElemColorMap1;
  MeshVS_DataMapOfTwoColors myElemColorMap2;
};

#endif
