#ifndef TransferBRep_HeaderFile
#define TransferBRep_HeaderFile

#include <TopTools_HSequenceOfShape.hxx>
#include <Transfer_FinderProcess.hxx>
#include <Transfer_TransientProcess.hxx>
#include <TransferBRep_ShapeMapper.hxx>

//! Shapes in transfer processes: the shape result of a binder or of an
//! entity (reading), and the mapper and results of a shape (writing).
class TransferBRep
{
public:
  //! The shape of theBinder: the first shape binder of its chain; a null
  //! shape when there is none (a shape list gives no single shape).
  static TopoDS_Shape ShapeResult(const quorvane::handle<Transfer_Binder>& theBinder);
  //! The shape result of theEntity in theProcess; null when none.
  static TopoDS_Shape ShapeResult(const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                  const quorvane::handle<Standard_Transient>& theEntity);
  //! Records theResult as the shape of theEntity (replacing a former one).
  //! Nothing for a null shape, entity or process.
  static void SetShapeResult(const quorvane::handle<Transfer_TransientProcess>& theProcess,
                             const quorvane::handle<Standard_Transient>& theEntity,
                             const TopoDS_Shape& theResult);

  //! The shapes of the roots (or of every start) of theProcess, in order:
  //! one per shape binder, each of a shape list.
  static quorvane::handle<TopTools_HSequenceOfShape> Shapes(const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                            const Standard_Boolean theRootsOnly = Standard_True);
  //! The shapes of the entities of theList.
  static quorvane::handle<TopTools_HSequenceOfShape> Shapes(const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                            const quorvane::handle<TColStd_HSequenceOfTransient>& theList);

  //! The mapper of theShape in theProcess: the one already mapped for that
  //! shape, else a new one.
  static quorvane::handle<TransferBRep_ShapeMapper> ShapeMapper(const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                                const TopoDS_Shape& theShape);
  //! The binder of theShape in theProcess; null when none.
  static quorvane::handle<Transfer_Binder> ResultFromShape(const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                           const TopoDS_Shape& theShape);
  //! The transient result of theShape; null when none.
  static quorvane::handle<Standard_Transient> TransientFromShape(const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                                 const TopoDS_Shape& theShape);
  //! Records theResult as the transient result of theShape.
  static void SetTransientFromShape(const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                    const TopoDS_Shape& theShape,
                                    const quorvane::handle<Standard_Transient>& theResult);

  //! The checks of theProcess whose starts are shapes, numbered as the
  //! model numbers their results (0 when not in the model).
  static Interface_CheckIterator ResultCheckList(const Interface_CheckIterator& theChecks,
                                                 const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                 const quorvane::handle<Interface_InterfaceModel>& theModel);
};

#endif
