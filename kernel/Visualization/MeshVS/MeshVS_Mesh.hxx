#ifndef MeshVS_Mesh_HeaderFile
#define MeshVS_Mesh_HeaderFile

#include <MeshVS_DataSource.hxx>
#include <MeshVS_PrsBuilder.hxx>
#include <NCollection_Sequence.hxx>
#include <AIS_InteractiveObject.hxx>
#include <TColStd_HPackedMapOfInteger.hxx>

typedef NCollection_Sequence<quorvane::handle<MeshVS_PrsBuilder>> MeshVS_SequenceOfPrsBuilder;

//! A presentation of a mesh given by a data source and drawn by builders:
//! each display mode runs, in priority order, the builders whose flags
//! name it; an entity drawn by an excluding builder is left to no later one.
//! Selection mode 0 picks the whole mesh through its face elements.
class MeshVS_Mesh : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(MeshVS_Mesh, AIS_InteractiveObject)
public:
  MeshVS_Mesh() : AIS_InteractiveObject(PrsMgr_TOP_AllView) {}

  //! Runs the builders of the display mode over the visible elements and nodes.
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               Standard_Integer theMode) override;

  //! Mode 0: one owner for the mesh, sensitive on the triangles of its
  //! visible face elements (fans of their nodes). Other modes select nothing.
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection, Standard_Integer theMode) override;

  //! True when some builder draws in that mode.
  Standard_Boolean AcceptDisplayMode(Standard_Integer theMode) const override;

  const quorvane::handle<MeshVS_DataSource>& GetDataSource() const { return myDataSource; }
  void SetDataSource(const quorvane::handle<MeshVS_DataSource>& theDataSource) { myDataSource = theDataSource; }

  Standard_Integer GetBuildersCount() const { return myBuilders.Length(); }
  //! The builder at a 1-based position (in priority order); null outside.
  quorvane::handle<MeshVS_PrsBuilder> GetBuilder(Standard_Integer theIndex) const;
  quorvane::handle<MeshVS_PrsBuilder> GetBuilderById(Standard_Integer theId) const;
  //! The smallest identifier no builder uses.
  Standard_Integer GetFreeId() const;
  //! Adds a builder in priority order (after those of the same priority).
  void AddBuilder(const quorvane::handle<MeshVS_PrsBuilder>& theBuilder);
  void RemoveBuilder(Standard_Integer theIndex);
  void RemoveBuilderById(Standard_Integer theId);

  //! Elements and nodes left out of every drawing (null: none).
  const quorvane::handle<TColStd_HPackedMapOfInteger>& GetHiddenElems() const { return myHiddenElements; }
  void SetHiddenElems(const quorvane::handle<TColStd_HPackedMapOfInteger>& theIds) { myHiddenElements = theIds; }
  const quorvane::handle<TColStd_HPackedMapOfInteger>& GetHiddenNodes() const { return myHiddenNodes; }
  void SetHiddenNodes(const quorvane::handle<TColStd_HPackedMapOfInteger>& theIds) { myHiddenNodes = theIds; }

private:
  quorvane::handle<MeshVS_DataSource> myDataSource;
  MeshVS_SequenceOfPrsBuilder myBuilders;
  quorvane::handle<TColStd_HPackedMapOfInteger> myHiddenElements;
  quorvane::handle<TColStd_HPackedMapOfInteger> myHiddenNodes;
};

#endif
