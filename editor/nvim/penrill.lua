-- penrill.lua: penrill scripts in Neovim: *.pen as filetype penrill, and penrill-check --lsp, one server for each project.
-- Load it from init.lua with dofile('/usr/share/penrill/nvim/penrill.lua') (or this file's path in a
-- checkout). vim.g.penrill_lsp_cmd, set before, replaces the command, e.g. {'penrill-check', '--lsp', '-Wno-grouping'}.
-- It runs on Neovim 0.7 (vim.lsp.start_client) and, through vim.lsp.start, on 0.8 and later.

local uv = vim.uv or vim.loop

-- A project is the nearest folder above the script that holds a .git (a folder, or a file in a
-- worktree), else the script's own folder; a buffer without a file belongs to the working folder.
local function projectOf(buf)
  local name = vim.api.nvim_buf_get_name(buf)
  local folder = name ~= '' and vim.fn.fnamemodify(name, ':p:h') or vim.fn.getcwd()
  local dir = folder
  while true do
    if uv.fs_stat(dir .. '/.git') then
      return dir
    end
    local parent = vim.fn.fnamemodify(dir, ':h')
    if parent == dir then
      return folder
    end
    dir = parent
  end
end

local function config(root)
  return {name = 'penrill', cmd = vim.g.penrill_lsp_cmd or {'penrill-check', '--lsp'}, root_dir = root}
end

-- Neovim 0.7 starts a client for every call: the one already serving a project is kept here.
local started = {}

local function attach(buf)
  local root = projectOf(buf)
  if vim.lsp.start then
    -- It reuses the client of the same name and root folder.
    vim.lsp.start(config(root), {bufnr = buf})
    return
  end
  local client = started[root] and vim.lsp.get_client_by_id(started[root])
  if not client or client.is_stopped() then
    started[root] = vim.lsp.start_client(config(root))
    if not started[root] then
      return
    end
  end
  vim.lsp.buf_attach_client(buf, started[root])
end

local group = vim.api.nvim_create_augroup('penrill', {clear = true})
vim.api.nvim_create_autocmd({'BufNewFile', 'BufRead'}, {
  group = group,
  pattern = '*.pen',
  command = 'setfiletype penrill',
})
vim.api.nvim_create_autocmd('FileType', {
  group = group,
  pattern = 'penrill',
  callback = function(args)
    attach(args.buf)
  end,
})
