#include <TDF_DataSet.hxx>

#include <TDF_Tool.hxx>

void TDF_DataSet::Clear()
{
  myRoots.Clear();
  myLabels.Clear();
  myAttributes.Clear();
}

void TDF_DataSet::AddRoot(const TDF_Label& theLabel)
{
  myLabels.Add(theLabel);
  if (!myRoots.Contains(theLabel))
    myRoots.Append(theLabel);
}

Standard_OStream& TDF_DataSet::Dump(Standard_OStream& theStream) const
{
  theStream << "TDF_DataSet: " << myRoots.Extent() << " roots, " << myLabels.Extent() << " labels, "
            << myAttributes.Extent() << " attributes\n";
  for (const TDF_Label& aRoot : myRoots)
    theStream << "  root " << TDF_Tool::Entry(aRoot) << "\n";
  return theStream;
}
