#include "catalogue_builder.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

std::string threadmillLine(const std::map<int, std::string>& replaced) {
  std::map<int, std::string> columns = {
      {1, "1.5"}, {3, "M"},    {4, "10"},   {7, "Solid"}, {8, "SP"},       {9, "E100"}, {13, "7.8"},
      {14, "60"}, {15, "22"},  {16, "0"},   {17, "0"},    {19, "3"},       {21, "mm"},  {22, "B"},
      {23, "B"},  {24, "8.5"}, {25, "0.1"}, {26, "60"},   {27, "1"},       {28, "Y"},   {29, "Y"},
      {30, "Y"},  {31, "Y"},   {32, "1"},   {33, "1"},    {34, "sp.html"},
  };
  for (const auto& [column, text] : replaced) {
    columns[column] = text;
  }
  std::string line;
  for (int column = 1; column <= 41; ++column) {
    if (column > 1) {
      line += ';';
    }
    line += columns[column];
  }
  return line;
}

std::string threadmillHeader() {
  std::string line = "Pitch;TPI;Type;Size mm;Size in;Size in 2;Body;Product;EDP";
  for (int column = 10; column <= 41; ++column) {
    line += ";C" + std::to_string(column);
  }
  return line;
}

std::string feedSpeedFile(const std::vector<std::string>& products,
                          const std::vector<std::string>& materials) {
  std::ostringstream out;
  out << "Material;Code";
  for (const std::string& product : products) {
    out << ';' << product << ";;;";
  }
  // Every line ends with a separator, as the maintainers' spreadsheet writes it.
  out << ";\n;";
  for (std::size_t j = 0; j < products.size(); ++j) {
    out << ";Vc min;Vc max;fz min;fz max";
  }
  out << ";\n;";
  for (std::size_t j = 0; j < products.size(); ++j) {
    out << ";m/min;m/min;mm;mm";
  }
  out << ";\n";
  for (const std::string& material : materials) {
    out << material << ";" << material << "-code";
    for (std::size_t j = 0; j < products.size(); ++j) {
      out << ";100;140;0.04;0.06";
    }
    out << ";\n";
  }
  return out.str();
}

TemporaryFolder::TemporaryFolder() {
  std::random_device seed;
  path_ = fs::temp_directory_path() / ("vh-catalogue-" + std::to_string(seed()));
  fs::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TemporaryFolder::write(const std::string& name, const std::string& content) const {
  std::ofstream out(path_ / name, std::ios::binary);
  out << content;
}

std::string TemporaryFolder::read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool TemporaryFolder::has(const std::string& name) const {
  return fs::exists(path_ / name);
}
