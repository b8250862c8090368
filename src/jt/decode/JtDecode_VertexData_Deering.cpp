// Deering normal codes: two angle tables cover the base sextant of the
// sphere; octant signs and sextant permutations give the rest.
#include "JtDecode_VertexData_Deering.h"

#include <cfloat>
#include <cmath>

namespace
{
  const double THE_PSI_MAX = 0.615479709;
  const int THE_TABLE_SIZE = 8193;

  //! Sine and cosine of theta_i = asin(tan(psiMax (8192 - i) / 8192)) and of
  //! psi_i = psiMax i / 8192, built once and only read afterwards.
  struct AngleTables
  {
    double ThetaSin[THE_TABLE_SIZE];
    double ThetaCos[THE_TABLE_SIZE];
    double PsiSin[THE_TABLE_SIZE];
    double PsiCos[THE_TABLE_SIZE];

    AngleTables()
    {
      for (int i = 0; i < THE_TABLE_SIZE; ++i)
      {
        const double aTheta = std::asin(std::tan(THE_PSI_MAX * (8192 - i) / 8192.0));
        const double aPsi = THE_PSI_MAX * i / 8192.0;
        ThetaSin[i] = std::sin(aTheta);
        ThetaCos[i] = std::cos(aTheta);
        PsiSin[i] = std::sin(aPsi);
        PsiCos[i] = std::cos(aPsi);
      }
    }
  };

  const AngleTables& tables()
  {
    static const AngleTables THE_TABLES;
    return THE_TABLES;
  }

  // Built during static initialisation, before any decoding task runs.
  [[maybe_unused]] const AngleTables& THE_TABLES_AT_START = tables();

  unsigned int mask(int theBits) { return (1u << theBits) - 1u; }

  //! 13-bit angle code of theValue, truncated toward zero
  //! and capped at 8191 (a negative result, read unsigned, is capped too).
  unsigned int angleCode(double theValue)
  {
    if (!(theValue > -1.0 && theValue < 8191.0))
      return 8191u;
    const unsigned int aCode = static_cast<unsigned int>(static_cast<int>(theValue));
    return aCode >= 8191u ? 8191u : aCode;
  }
}

void JtDecode_VertexData_Deering::DecodeNormal(unsigned int theSextant, unsigned int theOctant, unsigned int theTheta,
                                               unsigned int thePsi, int theBits, float theNormal[3])
{
  const AngleTables& aTables = tables();
  const int aShift = THE_MAX_BITS - theBits;
  // Codes outside their bit count would leave the tables: keep their low bits.
  const unsigned int aTheta = ((theTheta & mask(theBits)) + (theSextant & 1u)) << aShift;
  const unsigned int aPsi = (thePsi & mask(theBits)) << aShift;
  const float xx = static_cast<float>(aTables.ThetaCos[aTheta] * aTables.PsiCos[aPsi]);
  const float yy = static_cast<float>(aTables.PsiSin[aPsi]);
  const float zz = static_cast<float>(aTables.ThetaSin[aTheta] * aTables.PsiCos[aPsi]);
  float x = xx, y = yy, z = zz;
  switch (theSextant & 7u)
  {
    case 1: x = zz; y = yy; z = xx; break;
    case 2: x = yy; y = zz; z = xx; break;
    case 3: x = yy; y = xx; z = zz; break;
    case 4: x = zz; y = xx; z = yy; break;
    case 5: x = xx; y = zz; z = yy; break;
    default: break;
  }
  theNormal[0] = (theOctant & 4u) ? x : -x;
  theNormal[1] = (theOctant & 2u) ? y : -y;
  theNormal[2] = (theOctant & 1u) ? z : -z;
}

void JtDecode_VertexData_Deering::EncodeNormal(const float theNormal[3], int theBits, unsigned int& theSextant,
                                               unsigned int& theOctant, unsigned int& theTheta, unsigned int& thePsi)
{
  theOctant = (theNormal[0] >= 0.0f ? 4u : 0u) | (theNormal[1] >= 0.0f ? 2u : 0u) | (theNormal[2] >= 0.0f ? 1u : 0u);
  double X = std::fabs(double(theNormal[0])), Y = std::fabs(double(theNormal[1])), Z = std::fabs(double(theNormal[2]));
  const unsigned int aBit2 = (X >= Z && Y >= Z) ? 1u : 0u;
  const unsigned int aBit1 = (X < Y && X < Z) ? 1u : 0u;
  const unsigned int aBit0 = X >= Z ? ((Y >= Z && X >= Y) ? 1u : 0u) : (Y >= Z ? 1u : (X >= Y ? 1u : 0u));
  theSextant = (aBit2 << 2) | (aBit1 << 1) | aBit0;

  // Fold into the base sextant (X >= Z >= Y) by mirroring in x = y, y = z, x = z.
  if (theSextant >= 2 && theSextant <= 4)
    std::swap(X, Y);
  if (theSextant == 4 || theSextant == 5)
    std::swap(Y, Z);
  if (theSextant == 1 || theSextant == 2)
    std::swap(X, Z);

  const double aSquare = X * X + Y * Y + Z * Z;
  if (aSquare > DBL_MIN)
  {
    const double aLength = std::sqrt(aSquare);
    X /= aLength;
    Y /= aLength;
    Z /= aLength;
  }
  unsigned int aTheta = 0, aPsi = 0;
  if (X * X + Z * Z > DBL_MIN)
  {
    const double aThetaAngle = std::atan2(Z, X);
    const float aPsiAngle = static_cast<float>(M_PI / 2.0 - std::atan2(std::sqrt(X * X + Z * Z), Y));
    const float aSin = std::sin(static_cast<float>(aThetaAngle));
    aTheta = angleCode(8191.0 - double(std::atan(aSin)) / THE_PSI_MAX * 8191.0 + 0.5);
    aPsi = angleCode(double(aPsiAngle) / THE_PSI_MAX * 8191.0 + 0.5);
  }
  const int aShift = THE_MAX_BITS - theBits;
  theTheta = aTheta >> aShift;
  thePsi = aPsi >> aShift;
}

void JtDecode_VertexData_Deering::decodeCodes(Codes& theSextants, Codes& theOctants, Codes& theThetas, Codes& thePsis)
{
  Codes* anArrays[4] = {&theSextants, &theOctants, &theThetas, &thePsis};
  for (int i = 0; i < 4 && i < myPackets.Count(); ++i)
  {
    Jt_FunctorHandle aTask = JtDecode_Int32CDP::GetDecodingFunctor<unsigned int>(*anArrays[i], myPackets[i], myPredictor);
    (*aTask)();
  }
}

void JtDecode_VertexData_Deering::encodeCodes(const Codes& theSextants, const Codes& theOctants, const Codes& theThetas,
                                              const Codes& thePsis)
{
  myStreams.Resize(4);
  myStreams[0] = theSextants;
  myStreams[1] = theOctants;
  myStreams[2] = theThetas;
  myStreams[3] = thePsis;
}

void JtDecode_VertexData_Deering::decode(JtDecode_Tuples& theTuples)
{
  if (myBits > THE_MAX_BITS)
    return;
  Codes aSextants, anOctants, aThetas, aPsis;
  decodeCodes(aSextants, anOctants, aThetas, aPsis);
  const int aCount = std::min({theTuples.Count(), aSextants.Count(), anOctants.Count(), aThetas.Count(), aPsis.Count()});
  for (int j = 0; j < aCount; ++j)
    DecodeNormal(aSextants[j], anOctants[j], aThetas[j], aPsis[j], myBits, theTuples[j].Values);
}

void JtDecode_VertexData_Deering::encode(const JtDecode_Tuples& theTuples)
{
  const int aCount = theTuples.Count();
  Codes aSextants(aCount), anOctants(aCount), aThetas(aCount), aPsis(aCount);
  for (int j = 0; j < aCount; ++j)
    EncodeNormal(theTuples[j].Values, myBits, aSextants[j], anOctants[j], aThetas[j], aPsis[j]);
  encodeCodes(aSextants, anOctants, aThetas, aPsis);
}

void JtDecode_VertexData_Deering2::decodeCodes(Codes& theSextants, Codes& theOctants, Codes& theThetas, Codes& thePsis)
{
  Codes aPacked;
  decodePacket(0, aPacked);
  const int aCount = aPacked.Count();
  theSextants.Resize(aCount);
  theOctants.Resize(aCount);
  theThetas.Resize(aCount);
  thePsis.Resize(aCount);
  const int aBits = myBits;
  for (int j = 0; j < aCount; ++j)
  {
    const uint64_t aCode = aPacked[j];
    thePsis[j] = static_cast<unsigned int>(aCode & mask(aBits));
    theThetas[j] = static_cast<unsigned int>((aCode >> aBits) & mask(aBits));
    theOctants[j] = static_cast<unsigned int>((aCode >> (2 * aBits)) & 7u);
    theSextants[j] = static_cast<unsigned int>((aCode >> (2 * aBits + 3)) & 7u);
  }
}

void JtDecode_VertexData_Deering2::encodeCodes(const Codes& theSextants, const Codes& theOctants, const Codes& theThetas,
                                               const Codes& thePsis)
{
  const int aCount = theSextants.Count();
  const int aBits = myBits;
  myStreams.Resize(1);
  myStreams[0].Resize(aCount);
  for (int j = 0; j < aCount; ++j)
  {
    const uint64_t aCode = uint64_t(thePsis[j] & mask(aBits)) | (uint64_t(theThetas[j] & mask(aBits)) << aBits)
                           | (uint64_t(theOctants[j] & 7u) << (2 * aBits))
                           | (uint64_t(theSextants[j] & 7u) << (2 * aBits + 3));
    myStreams[0][j] = static_cast<unsigned int>(aCode);
  }
}
