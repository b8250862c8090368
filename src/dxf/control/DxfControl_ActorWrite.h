#ifndef DxfControl_ActorWrite_HeaderFile
#define DxfControl_ActorWrite_HeaderFile

#include <NCollection_Map.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <Transfer_ActorOfFinderProcess.hxx>

class DxfData_TransferContext;
class DxfSection_Model;
class TopoDS_Shape;

//! The write actor of the DXF norm: a shape goes into the process's model
//! of the version write.dxf.version names, with the default tables, layout
//! blocks and dictionaries from R13 on; compounds give their placed
//! sub-shapes to ENTITIES, and the blocks made for shared shapes go to
//! BLOCKS with their block records.
class DxfControl_ActorWrite : public Transfer_ActorOfFinderProcess
{
  QRV_DEFINE_RTTI(DxfControl_ActorWrite, Transfer_ActorOfFinderProcess)
public:
  DxfControl_ActorWrite() = default;

  //! The binder of theFinder's shape after writing it; null when it is no
  //! shape mapper or the model is no DXF model.
  quorvane::handle<Transfer_Binder> Transfer(const quorvane::handle<Transfer_Finder>& theFinder,
                                             const quorvane::handle<Transfer_FinderProcess>& theProcess) override;

  //! The default content of a new model of version theVersion (13 to 18 of
  //! write.dxf.version): tables, layout blocks and dictionaries, each
  //! section made only when missing.
  static void InitModelSkeleton(const quorvane::handle<DxfSection_Model>& theModel, const int theVersion);

private:
  //! Puts in theContext's shared shapes every sub-shape met twice below theShape.
  static void collectSharedShapes(const TopoDS_Shape& theShape, NCollection_Map<TopoDS_Shape, TopTools_ShapeMapHasher>& theSeen,
                                  const quorvane::handle<DxfData_TransferContext>& theContext);
};

#endif
