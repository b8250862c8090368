#ifndef TDF_LabelMapHasher_HeaderFile
#define TDF_LabelMapHasher_HeaderFile

#include <TDF_Label.hxx>

//! Hasher of labels by identity, for the kernel's maps.
class TDF_LabelMapHasher
{
public:
  static Standard_Integer HashCode(const TDF_Label& theLabel, const Standard_Integer theUpperBound)
  {
    return theLabel.HashCode(theUpperBound);
  }
  static Standard_Boolean IsEqual(const TDF_Label& theLabel1, const TDF_Label& theLabel2)
  {
    return theLabel1.IsEqual(theLabel2);
  }
};

#endif
