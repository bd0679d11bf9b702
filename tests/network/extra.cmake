add_dependencies(test-network tarv-server tarv-content)
