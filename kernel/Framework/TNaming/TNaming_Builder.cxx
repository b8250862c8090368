#include <TNaming_Builder.hxx>

#include <Standard_ConstructionError.hxx>

TNaming_Builder::TNaming_Builder(const TDF_Label& theLabel)
{
  if (!theLabel.FindAttribute(TNaming_NamedShape::GetID(), myAttribute))
  {
    myAttribute = new TNaming_NamedShape();
    theLabel.AddAttribute(myAttribute);
    return;
  }
  myAttribute->Backup();
  myAttribute->myPairs.clear();
  myAttribute->myEvolution = TNaming_PRIMITIVE;
  ++myAttribute->myVersion;
}

void TNaming_Builder::add(const TNaming_Evolution theEvolution, const TopoDS_Shape& theOld, const TopoDS_Shape& theNew)
{
  TNaming_NamedShape* anAttribute = myAttribute.get();
  if (!anAttribute->myPairs.empty() && anAttribute->myEvolution != theEvolution)
    throw Standard_ConstructionError("TNaming_Builder: not the same evolution");
  anAttribute->Backup();
  anAttribute->myEvolution = theEvolution;
  anAttribute->myPairs.emplace_back(theOld, theNew);
}

void TNaming_Builder::Generated(const TopoDS_Shape& theNewShape)
{
  if (!theNewShape.IsNull())
    add(TNaming_PRIMITIVE, TopoDS_Shape(), theNewShape);
}

void TNaming_Builder::Generated(const TopoDS_Shape& theOldShape, const TopoDS_Shape& theNewShape)
{
  if (!theNewShape.IsNull())
    add(TNaming_GENERATED, theOldShape, theNewShape);
}

void TNaming_Builder::Delete(const TopoDS_Shape& theOldShape)
{
  if (!theOldShape.IsNull())
    add(TNaming_DELETE, theOldShape, TopoDS_Shape());
}

void TNaming_Builder::Modify(const TopoDS_Shape& theOldShape, const TopoDS_Shape& theNewShape)
{
  if (!theNewShape.IsNull() || !theOldShape.IsNull())
    add(TNaming_MODIFY, theOldShape, theNewShape);
}

void TNaming_Builder::Select(const TopoDS_Shape& theSelected, const TopoDS_Shape& theContext)
{
  if (!theSelected.IsNull())
    add(TNaming_SELECTED, theContext, theSelected);
}
