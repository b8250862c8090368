#ifndef MeshVS_NodalColorPrsBuilder_HeaderFile
#define MeshVS_NodalColorPrsBuilder_HeaderFile

#include <MeshVS_PrsBuilder.hxx>
#include <NCollection_DataMap.hxx>
#include <Quantity_Color.hxx>

typedef NCollection_DataMap<Standard_Integer, Quantity_Color> MeshVS_DataMapOfIntegerColor;

//! Draws face elements with a colour per node, blended across each face.
class MeshVS_NodalColorPrsBuilder : public MeshVS_PrsBuilder
{
  QRV_DEFINE_RTTI(MeshVS_NodalColorPrsBuilder, MeshVS_PrsBuilder)
public:
  MeshVS_NodalColorPrsBuilder(const quorvane::handle<MeshVS_Mesh>& theParent,
                              MeshVS_DisplayModeFlags theFlags = MeshVS_DMF_NodalColorDataPrs,
                              const quorvane::handle<MeshVS_DataSource>& theDataSource = quorvane::handle<MeshVS_DataSource>(),
                              Standard_Integer theId = -1,
                              MeshVS_BuilderPriority thePriority = MeshVS_BP_NodalColor)
  : MeshVS_PrsBuilder(theParent, theFlags, theDataSource, theId, thePriority) {}

  //! Draws the faces of theIds whose nodes all have colours, as triangles
  //! with vertex colours (unlit, so the colours show as they are).
  void Build(const quorvane::handle<Prs3d_Presentation>& thePrs,
             const TColStd_PackedMapOfInteger& theIds,
             TColStd_PackedMapOfInteger& theIdsToExclude,
             Standard_Boolean theIsElement,
             Standard_Integer theDisplayMode) const override;

  const MeshVS_DataMapOfIntegerColor& GetColors() const { return myNodeColorMap; }
  void SetColors(const MeshVS_DataMapOfIntegerColor& theColors) { myNodeColorMap = theColors; }
  Standard_Boolean HasColors() const { return !myNodeColorMap.IsEmpty(); }

  //! The colour of a node; false when it has none.
  Standard_Boolean GetColor(Standard_Integer theId, Quantity_Color& theColor) const { return myNodeColorMap.Find(theId, theColor); }
  //! Sets (or replaces) the colour of a node.
  void SetColor(Standard_Integer theId, const Quantity_Color& theColor) { myNodeColorMap.Bind(theId, theColor); }

private:
  MeshVS_DataMapOfIntegerColor myNodeColorMap;
};

#endif
