#include <TransferBRep.hxx>

#include <TransferBRep_BinderOfShape.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <TransferBRep_ShapeListBinder.hxx>

namespace
{
  //! Appends the shapes of theBinder's chain.
  void appendShapes(const quorvane::handle<Transfer_Binder>& theBinder, TopTools_HSequenceOfShape& theShapes)
  {
    for (quorvane::handle<Transfer_Binder> aBinder = theBinder; !aBinder.IsNull(); aBinder = aBinder->NextResult())
    {
      if (const TransferBRep_BinderOfShape* aShape = dynamic_cast<const TransferBRep_BinderOfShape*>(aBinder.get()))
      {
        if (aShape->HasResult() && !aShape->Result().IsNull())
          theShapes.Append(aShape->Result());
        continue;
      }
      if (const TransferBRep_ShapeListBinder* aList = dynamic_cast<const TransferBRep_ShapeListBinder*>(aBinder.get()))
      {
        for (Standard_Integer i = 1; i <= aList->NbShapes(); ++i)
        {
          if (!aList->Shape(i).IsNull())
            theShapes.Append(aList->Shape(i));
        }
      }
    }
  }
}

TopoDS_Shape TransferBRep::ShapeResult(const quorvane::handle<Transfer_Binder>& theBinder)
{
  for (quorvane::handle<Transfer_Binder> aBinder = theBinder; !aBinder.IsNull(); aBinder = aBinder->NextResult())
  {
    const TransferBRep_BinderOfShape* aShape = dynamic_cast<const TransferBRep_BinderOfShape*>(aBinder.get());
    if (aShape != nullptr)
      return aShape->Result();
  }
  return TopoDS_Shape();
}

TopoDS_Shape TransferBRep::ShapeResult(const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                       const quorvane::handle<Standard_Transient>& theEntity)
{
  if (theProcess.IsNull() || theEntity.IsNull())
    return TopoDS_Shape();
  return ShapeResult(theProcess->Find(theEntity));
}

void TransferBRep::SetShapeResult(const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                  const quorvane::handle<Standard_Transient>& theEntity,
                                  const TopoDS_Shape& theResult)
{
  if (theProcess.IsNull() || theEntity.IsNull() || theResult.IsNull())
    return;
  theProcess->Rebind(theEntity, new TransferBRep_ShapeBinder(theResult));
}

quorvane::handle<TopTools_HSequenceOfShape> TransferBRep::Shapes(const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                                 const Standard_Boolean theRootsOnly)
{
  quorvane::handle<TopTools_HSequenceOfShape> aShapes = new TopTools_HSequenceOfShape();
  if (theProcess.IsNull())
    return aShapes;
  Transfer_IteratorOfProcessForTransient anIter =
    theRootsOnly ? theProcess->RootResult(Standard_False) : theProcess->CompleteResult(Standard_False);
  for (anIter.Start(); anIter.More(); anIter.Next())
    appendShapes(anIter.Value(), *aShapes);
  return aShapes;
}

quorvane::handle<TopTools_HSequenceOfShape> TransferBRep::Shapes(const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                                 const quorvane::handle<TColStd_HSequenceOfTransient>& theList)
{
  quorvane::handle<TopTools_HSequenceOfShape> aShapes = new TopTools_HSequenceOfShape();
  if (theProcess.IsNull() || theList.IsNull())
    return aShapes;
  for (Standard_Integer i = 1; i <= theList->Length(); ++i)
    appendShapes(theProcess->Find(theList->Value(i)), *aShapes);
  return aShapes;
}

quorvane::handle<TransferBRep_ShapeMapper> TransferBRep::ShapeMapper(const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                                     const TopoDS_Shape& theShape)
{
  const quorvane::handle<TransferBRep_ShapeMapper> aMapper = new TransferBRep_ShapeMapper(theShape);
  if (theProcess.IsNull())
    return aMapper;
  const Standard_Integer anIndex = theProcess->MapIndex(aMapper);
  if (anIndex == 0)
    return aMapper;
  const quorvane::handle<TransferBRep_ShapeMapper> aMapped =
    quorvane::handle<TransferBRep_ShapeMapper>::DownCast(theProcess->Mapped(anIndex));
  return aMapped.IsNull() ? aMapper : aMapped;
}

quorvane::handle<Transfer_Binder> TransferBRep::ResultFromShape(const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                                const TopoDS_Shape& theShape)
{
  if (theProcess.IsNull() || theShape.IsNull())
    return quorvane::handle<Transfer_Binder>();
  return theProcess->Find(new TransferBRep_ShapeMapper(theShape));
}

quorvane::handle<Standard_Transient> TransferBRep::TransientFromShape(const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                                      const TopoDS_Shape& theShape)
{
  if (theProcess.IsNull() || theShape.IsNull())
    return quorvane::handle<Standard_Transient>();
  return theProcess->FindTransient(new TransferBRep_ShapeMapper(theShape));
}

void TransferBRep::SetTransientFromShape(const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                         const TopoDS_Shape& theShape,
                                         const quorvane::handle<Standard_Transient>& theResult)
{
  if (theProcess.IsNull() || theShape.IsNull())
    return;
  theProcess->BindTransient(ShapeMapper(theProcess, theShape), theResult);
}

Interface_CheckIterator TransferBRep::ResultCheckList(const Interface_CheckIterator& theChecks,
                                                      const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                      const quorvane::handle<Interface_InterfaceModel>& theModel)
{
  Interface_CheckIterator aList;
  aList.SetModel(theModel);
  if (theProcess.IsNull())
    return aList;
  for (theChecks.Start(); theChecks.More(); theChecks.Next())
  {
    const quorvane::handle<Interface_Check>& aCheck = theChecks.Value();
    const quorvane::handle<TransferBRep_ShapeMapper> aMapper =
      quorvane::handle<TransferBRep_ShapeMapper>::DownCast(aCheck->Entity());
    quorvane::handle<Standard_Transient> aResult;
    if (!aMapper.IsNull())
      aResult = theProcess->FindTransient(aMapper);
    const Standard_Integer aNum = (theModel.IsNull() || aResult.IsNull()) ? 0 : theModel->Number(aResult);
    quorvane::handle<Interface_Check> aCopy = new Interface_Check(aResult);
    aCopy->GetMessages(aCheck);
    aList.Add(aCopy, aNum);
  }
  return aList;
}
