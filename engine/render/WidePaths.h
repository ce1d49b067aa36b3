#pragma once
// The pixel loops' AVX2 paths: taken where the processor has AVX2, unless switched off. Every
// wide path gives the same bytes as its plain one; tests switch them off to compare the two.
namespace Engine::WidePaths {

bool Avx2();
void SetEnabled(bool on);

}  // namespace Engine::WidePaths
