#ifndef MeshVS_PrsBuilder_HeaderFile
#define MeshVS_PrsBuilder_HeaderFile

#include <MeshVS_DataSource.hxx>
#include <MeshVS_DisplayModeFlags.hxx>
#include <Prs3d_Presentation.hxx>
#include <Quantity_Color.hxx>

#include <functional>

class MeshVS_Mesh;

//! A part of the drawing of a mesh presentation: each builder draws, for
//! the display modes its flags name, the entities it has data for, and
//! tells the presentation which ones it drew so that builders of higher
//! priority value leave them alone.
class MeshVS_PrsBuilder : public Standard_Transient
{
  QRV_DEFINE_RTTI(MeshVS_PrsBuilder, Standard_Transient)
public:
  //! Draws the entities of theIds (elements or nodes) into the presentation
  //! in theDisplayMode, leaving out those in theIdsToExclude and adding the
  //! ones drawn to it when excluding is on.
  virtual void Build(const quorvane::handle<Prs3d_Presentation>& thePrs,
                     const TColStd_PackedMapOfInteger& theIds,
                     TColStd_PackedMapOfInteger& theIdsToExclude,
                     Standard_Boolean theIsElement,
                     Standard_Integer theDisplayMode) const = 0;

  //! True when the builder draws in that display mode.
  Standard_Boolean TestFlags(Standard_Integer theDisplayMode) const { return (myFlags & theDisplayMode) != 0; }

  MeshVS_DisplayModeFlags GetFlags() const { return myFlags; }
  Standard_Integer GetId() const { return myId; }
  Standard_Integer GetPriority() const { return myPriority; }

  //! The builder's own data source, or the presentation's when it has none.
  quorvane::handle<MeshVS_DataSource> GetDataSource() const;
  void SetDataSource(const quorvane::handle<MeshVS_DataSource>& theDataSource) { myDataSource = theDataSource; }

  //! Whether the entities drawn are excluded from the builders that follow.
  Standard_Boolean IsExcludingOn() const { return myIsExcluding; }
  void SetExcluding(Standard_Boolean theIsExcluding) { myIsExcluding = theIsExcluding; }

  //! The presentation the builder belongs to.
  MeshVS_Mesh* GetParent() const { return myParentMesh; }

protected:
  //! The colour of the node of rank theRank (from 1) of an element; false leaves the element out.
  typedef std::function<Standard_Boolean(Standard_Integer theElemId, Standard_Integer theRank,
                                         Standard_Integer theNodeId, Quantity_Color& theColor)> ColorOfCorner;

  //! Draws the face elements of theIds whose corners all have colours as
  //! fans of triangles with vertex colours in a new unlit group.
  void addColoredFaces(const quorvane::handle<Prs3d_Presentation>& thePrs,
                       const TColStd_PackedMapOfInteger& theIds,
                       TColStd_PackedMapOfInteger& theIdsToExclude,
                       const ColorOfCorner& theColorOf) const;

  MeshVS_PrsBuilder(const quorvane::handle<MeshVS_Mesh>& theParent,
                    MeshVS_DisplayModeFlags theFlags,
                    const quorvane::handle<MeshVS_DataSource>& theDataSource,
                    Standard_Integer theId,
                    MeshVS_BuilderPriority thePriority);

private:
  MeshVS_Mesh* myParentMesh; //!< not counted: the presentation holds its builders
  quorvane::handle<MeshVS_DataSource> myDataSource;
  MeshVS_DisplayModeFlags myFlags;
  Standard_Integer myId;
  Standard_Integer myPriority;
  Standard_Boolean myIsExcluding;
};

#endif
