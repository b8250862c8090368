#ifndef gp_VectorWithNullMagnitude_HeaderFile
#define gp_VectorWithNullMagnitude_HeaderFile

#include <Standard_DomainError.hxx>

QRV_DEFINE_EXCEPTION(gp_VectorWithNullMagnitude, Standard_DomainError)

#endif
