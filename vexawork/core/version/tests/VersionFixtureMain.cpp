// A program that only carries a version block, read by test_version.
int main() {
    return 0;
}
