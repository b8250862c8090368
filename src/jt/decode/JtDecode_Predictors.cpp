#include "JtDecode_Predictors.h"

#include <cstring>

namespace
{
  //! v[i] = combine(r[i], predict(i, v[i-1], v[i-2], v[i-4])) for i from 4 on,
  //! in place; every step below is this loop with its rule inlined.
  template <uint32_t (*Predict)(int, uint32_t, uint32_t, uint32_t), uint32_t (*Combine)(uint32_t, uint32_t)>
  inline void unpack(uint32_t* theOut, int theCount, const uint32_t* theIn)
  {
    if (theCount < 5)
      return;
    if (theOut != theIn)
      std::memcpy(theOut, theIn, sizeof(uint32_t) * 4);
    for (int i = 4; i < theCount; ++i)
      theOut[i] = Combine(theIn[i], Predict(i, theOut[i - 1], theOut[i - 2], theOut[i - 4]));
  }

  template <uint32_t (*Predict)(int, uint32_t, uint32_t, uint32_t)>
  inline void pack(uint32_t* theOut, int theCount, const uint32_t* theIn)
  {
    if (theCount <= 0)
      return;
    std::memcpy(theOut, theIn, sizeof(uint32_t) * static_cast<size_t>(theCount < 4 ? theCount : 4));
    for (int i = 4; i < theCount; ++i)
      theOut[i] = theIn[i] - Predict(i, theIn[i - 1], theIn[i - 2], theIn[i - 4]);
  }
}

using namespace JtDecode_Predict;

void JtDecode_Unpack_Lag1(uint32_t* theOut, int theCount, const uint32_t* theIn)
{
  unpack<PredLag1, Add>(theOut, theCount, theIn);
}

void JtDecode_Unpack_Lag2(uint32_t* theOut, int theCount, const uint32_t* theIn)
{
  unpack<PredLag2, Add>(theOut, theCount, theIn);
}

void JtDecode_Unpack_Xor1(uint32_t* theOut, int theCount, const uint32_t* theIn)
{
  unpack<PredLag1, Xor>(theOut, theCount, theIn);
}

void JtDecode_Unpack_Xor2(uint32_t* theOut, int theCount, const uint32_t* theIn)
{
  unpack<PredLag2, Xor>(theOut, theCount, theIn);
}

void JtDecode_Unpack_Ramp(uint32_t* theOut, int theCount, const uint32_t* theIn)
{
  unpack<PredRamp, Add>(theOut, theCount, theIn);
}

void JtDecode_Unpack_Stride1(uint32_t* theOut, int theCount, const uint32_t* theIn)
{
  unpack<PredStride1, Add>(theOut, theCount, theIn);
}

void JtDecode_Unpack_Stride2(uint32_t* theOut, int theCount, const uint32_t* theIn)
{
  unpack<PredStride2, Add>(theOut, theCount, theIn);
}

void JtDecode_Unpack_StripIdx(uint32_t* theOut, int theCount, const uint32_t* theIn)
{
  unpack<PredStripIdx, Add>(theOut, theCount, theIn);
}

void JtDecode_NullPredictor(uint32_t* theOut, int theCount, const uint32_t* theIn)
{
  if (theOut == theIn || theCount <= 0)
    return;
  std::memmove(theOut, theIn, sizeof(uint32_t) * static_cast<size_t>(theCount));
}

void JtDecode_Pack_Lag1(uint32_t* theOut, int theCount, const uint32_t* theIn)
{
  pack<PredLag1>(theOut, theCount, theIn);
}

void JtEncode_Pack_Stride1(uint32_t* theOut, int theCount, const uint32_t* theIn)
{
  pack<PredStride1>(theOut, theCount, theIn);
}

void JtDecode_Pack_StripIdx(uint32_t* theOut, int theCount, const uint32_t* theIn)
{
  pack<PredStripIdx>(theOut, theCount, theIn);
}
